#pragma once
// A combo box that a screen reader names for what it is for ("Hour"), not by the value it shows ("07"): on Linux
// Qt names every combo box by its value and leaves its purpose to the label's relation, so the value is spoken first.

class QComboBox;
class QString;

namespace Accessibility {

// Names the box for assistive technology: its name is then name, and its value the text it shows. The text box of
// an editable box, which a screen reader is told has the focus, takes the same name.
void nameComboBox(QComboBox *box, const QString &name);

} // namespace Accessibility
