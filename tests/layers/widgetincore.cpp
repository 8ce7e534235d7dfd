// Built with core's include paths only: must not compile, since core has no widgets.
#include <QWidget>
