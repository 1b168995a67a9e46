# The program's pictures are drawn as SVG (data/pictures) and rendered to PNG at build time, into a resource file
# that each executable compiles in, so that the program needs no SVG renderer. Sets:
#   ALARM_PICTURES_QRC  the generated resource file: :/pictures/NAME.png, NAME@1.5x.png and NAME@2x.png, and the
#                       icon as :/pictures/icon-SIDE.png
#   ALARM_PICTURES_DIR  the folder of the PNGs and the resource file
#   ALARM_ICON_SIZES    the icon's sizes, which are also installed for the desktop's icon theme

add_executable(alarm_render_svg ${CMAKE_CURRENT_LIST_DIR}/render_svg.cpp)
target_link_libraries(alarm_render_svg PRIVATE Qt6::Gui Qt6::Svg)

set(ALARM_PICTURES_DIR ${CMAKE_BINARY_DIR}/pictures)
set(ALARM_ICON_SIZES 16 22 24 32 48 64 128 256)
# Each picture but the icon at its control's size at 96 DPI (twips / 15) as NAME.png, at one and a half times that
# (144 DPI) as NAME@1.5x.png and at twice that (192 DPI) as NAME@2x.png, each stretched as the control stretches
# it: the program reads the first that covers the control on its screen, exactly or scaled down, so that the
# picture stays sharp up to a device pixel ratio of 2.
set(ALARM_PICTURE_SIZES
    title 525 349  # the splash, 7875 x 5235 twips
    about 85 105   # the about box, 1275 x 1575 twips
    frame1 32 32   # the about box's animation, 480 x 480 twips
    frame2 32 32
    small1 64 48   # the information window, 960 x 720 twips
    small2 64 48)

set(ALARM_PICTURES_QRC_FILES "")
# render_picture(NAME WIDTHxHEIGHT FILE [WIDTHxHEIGHT FILE]...): data/pictures/NAME.svg rendered to each FILE in
# ALARM_PICTURES_DIR at its size, and the files listed for the resource file.
function(render_picture name)
    set(svg ${PROJECT_SOURCE_DIR}/data/pictures/${name}.svg)
    set(pairs ${ARGN})
    set(outputs)
    set(render_args)
    set(qrc_files "${ALARM_PICTURES_QRC_FILES}")
    while(pairs)
        list(POP_FRONT pairs size file)
        list(APPEND outputs ${ALARM_PICTURES_DIR}/${file})
        list(APPEND render_args ${size} ${ALARM_PICTURES_DIR}/${file})
        string(APPEND qrc_files "    <file>${file}</file>\n")
    endwhile()
    add_custom_command(OUTPUT ${outputs}
        COMMAND alarm_render_svg ${svg} ${render_args}
        DEPENDS alarm_render_svg ${svg}
        COMMENT "Rendering the picture ${name}" VERBATIM)
    set(ALARM_PICTURES_QRC_FILES "${qrc_files}" PARENT_SCOPE)
endfunction()

set(pictures ${ALARM_PICTURE_SIZES})
while(pictures)
    list(POP_FRONT pictures name width height)
    # One and a half times a size rounded half up, as the windows round it.
    math(EXPR width_144 "(${width} * 3 + 1) / 2")
    math(EXPR height_144 "(${height} * 3 + 1) / 2")
    math(EXPR width_192 "${width} * 2")
    math(EXPR height_192 "${height} * 2")
    render_picture(${name} ${width}x${height} ${name}.png ${width_144}x${height_144} ${name}@1.5x.png
        ${width_192}x${height_192} ${name}@2x.png)
endwhile()
set(icon_pairs)
foreach(side IN LISTS ALARM_ICON_SIZES)
    list(APPEND icon_pairs ${side}x${side} icon-${side}.png)
endforeach()
render_picture(icon ${icon_pairs})

set(ALARM_PICTURES_QRC ${ALARM_PICTURES_DIR}/pictures.qrc)
file(CONFIGURE OUTPUT ${ALARM_PICTURES_QRC} CONTENT "<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"/pictures\">
${ALARM_PICTURES_QRC_FILES}  </qresource>
</RCC>
")
