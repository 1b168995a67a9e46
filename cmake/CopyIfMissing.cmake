# Copies each of FILES (comma-separated) from SOURCE to DEST unless DEST has it already, so that a rebuild never
# overwrites the settings or messages a user has saved in the program folder.
file(MAKE_DIRECTORY "${DEST}")
string(REPLACE "," ";" FILES "${FILES}")
foreach(name IN LISTS FILES)
    if(NOT EXISTS "${DEST}/${name}")
        file(COPY "${SOURCE}/${name}" DESTINATION "${DEST}")
    endif()
endforeach()
