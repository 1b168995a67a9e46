// Every Qt Widgets header includes this one first. The build puts this folder before Qt's own on the include
// path of the core layer only, which has no windows: a Qt Widgets header included there stops the build here.
#error "core/ uses Qt Core and Qt Gui only: windows and widgets belong in windows/ (or platform/ for a service)"
