#include "windows/NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

const char kNamedProperty[] = "accessibleNameIsItsName";

// Qt's own combo box to assistive technology (the list its first child, an editable box's text its second and its
// focus, the text shown its value, one action that opens the list) but named by its accessible name.
class NamedComboBoxInterface : public QAccessibleWidget {
public:
    explicit NamedComboBoxInterface(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *focusChild() const override { return box()->isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(kind); // the name: the accessible name, else the label's text
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(object()); }
};

QAccessibleInterface *namedComboBoxes(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object && object->property(kNamedProperty).toBool())
        return new NamedComboBoxInterface(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

namespace Accessibility {

void nameComboBox(QComboBox *box, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxes); // asked before Qt's own, which was installed first
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(kNamedProperty, true);
    box->setAccessibleName(name);
    if (box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
    // An interface Qt made for the box before it was named would go on naming it by its value.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    if (!dynamic_cast<NamedComboBoxInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace Accessibility
