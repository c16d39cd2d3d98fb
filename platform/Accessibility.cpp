#include "platform/Accessibility.h"

#include "platform/AccessibleParts.h"
#include "platform/LayoutWindow.h"
#include "platform/Label.h"
#include "platform/LabelButton.h"
#include "platform/ListBox.h"
#include "platform/ShapeControl.h"
#include "platform/TextBox.h"
#include "platform/ToolkitWorkarounds.h"
#include "platform/UnicodeText.h"
#ifdef DICT_ATSPI_DESCRIPTION
#include "platform/atspi/DescriptionSignal.h"
#endif

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace platform {
namespace {

// The caption that names a control, and the detail that describes it, kept
// on the control itself.
constexpr char kLabelledBy[] = "platformLabelledBy";
constexpr char kDescribedBy[] = "platformDescribedBy";
// Where Qt has no announcement, the last one stands as the description.
constexpr char kAnnouncement[] = "platformAnnouncement";

// A text box's editor stands for the box: it is what assistive technology
// meets, and what a caption names.
QWidget* exposed(QWidget* control) {
    if (auto* box = qobject_cast<TextBox*>(control)) return box->editor();
    return control;
}

TextBox* boxOfEditor(QObject* object) {
    auto* editor = qobject_cast<QWidget*>(object);
    auto* box = editor ? qobject_cast<TextBox*>(editor->parentWidget()) : nullptr;
    return box && box->editor() == editor ? box : nullptr;
}

QWidget* related(const QWidget& widget, const char* relation) {
    const QWidget* control = &widget;
    if (TextBox* box = boxOfEditor(const_cast<QWidget*>(control))) control = box;
    return qobject_cast<QWidget*>(control->property(relation).value<QObject*>());
}

// A window: a frame when it has its own taskbar button, otherwise a dialog.
class LayoutWindowAccessible final : public QAccessibleWidget {
public:
    explicit LayoutWindowAccessible(LayoutWindow* window)
        : QAccessibleWidget(window, window->layout().showInTaskbar ? QAccessible::Window : QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(controls().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = controls();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(controls().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // The window's controls in creation order, without the shapes.
    QList<QWidget*> controls() const {
        QList<QWidget*> controls;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (!control || control->isWindow() || dynamic_cast<ShapeControl*>(control)) continue;
            controls.append(exposed(control));
        }
        return controls;
    }
};

// A label the user only reads: static text, named by its text in Unicode
// (Qt sees no text in a widget that paints its own), described by its detail.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    Label* label() const { return static_cast<Label*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString given = label()->accessibleName().trimmed();
            if (!given.isEmpty()) return given;
            return (label()->isGlyphText() ? unicodeText(label()->text()) : label()->text()).trimmed();
        }
        if (kind == QAccessible::Description) {
            const QString detail = accessible::descriptionOf(*label());
            return detail.isEmpty() ? label()->accessibleDescription() : detail;
        }
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return accessible::labelRelations(*label(), match);
    }
};

// An underlined label the user clicks is a link: Qt's button interface knows
// no link, so this one gives the role and the press action a button has.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LabelButton* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    // The click runs as an event of its own, as a mouse click does; a link
    // whose window is hidden or closing by then is not clicked.
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QAbstractButton* link = button();
        QMetaObject::invokeMethod(
            link, [link] { if (link->isVisible()) link->click(); }, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

bool isTextEvent(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextColumnChanged:
        case QAccessible::TextAttributeChanged:
            return true;
        default:
            return false;
    }
}

QAccessible::UpdateHandler previousHandler = nullptr;

// Every event Qt raises passes here first. A text box tells its own edits
// (Qt's events about its editor are glyph codes, some raised before the
// text changed), and the list tells focus only where the keyboard focus is.
void route(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (isTextEvent(event->type()) &&
        (boxOfEditor(object) || (object && boxOfEditor(object->parent()))))  // the editor or its viewport
        return;
    if (auto* list = qobject_cast<ListBox*>(object)) {
        accessible::routeListEvent(*list, event);
        return;
    }
    accessible::send(event);
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* window = qobject_cast<LayoutWindow*>(object)) return new LayoutWindowAccessible(window);
    if (auto* label = qobject_cast<Label*>(object)) return new LabelAccessible(label);
    if (auto* link = qobject_cast<LabelButton*>(object); link && link->isLink()) return new LinkAccessible(link);
    if (auto* list = qobject_cast<ListBox*>(object)) return accessible::newListInterface(*list);
    if (TextBox* box = boxOfEditor(object)) return accessible::newEditorInterface(*box);
    return nullptr;
}

}  // namespace

namespace accessible {

// Events go on to the handler installed before ours (a test's recorder), or
// with none to the platform's bridge.
void send(QAccessibleEvent* event) {
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    workaround::sendToBridge(event, &route);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> labelRelations(const QWidget& widget,
                                                                          QAccessible::Relation match) {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations;
    if (match & QAccessible::Label) {
        if (QWidget* label = related(widget, kLabelledBy))
            relations.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    }
    if ((match & QAccessible::Labelled) && widget.parentWidget()) {
        for (QObject* sibling : widget.parentWidget()->children()) {
            auto* control = qobject_cast<QWidget*>(sibling);
            if (control && control->property(kLabelledBy).value<QObject*>() == &widget)
                relations.append({QAccessible::queryAccessibleInterface(exposed(control)), QAccessible::Labelled});
        }
    }
    return relations;
}

QString descriptionOf(const QWidget& widget) {
    const QString announced = widget.property(kAnnouncement).toString();
    if (!announced.isEmpty()) return announced;
    QWidget* detail = related(widget, kDescribedBy);
    QAccessibleInterface* iface = detail ? QAccessible::queryAccessibleInterface(exposed(detail)) : nullptr;
    if (!iface) return {};
    const QString text = iface->text(QAccessible::Name);
    QWidget* caption = related(*detail, kLabelledBy);
    QAccessibleInterface* captionIface = caption ? QAccessible::queryAccessibleInterface(caption) : nullptr;
    return captionIface ? captionIface->text(QAccessible::Name) + QStringLiteral(": ") + text : text;
}

}  // namespace accessible

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void sendAnnouncement(QAccessibleInterface& control, const QString& message) {
    QAccessibleAnnouncementEvent event(&control, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    accessible::send(&event);
}
#else
// No announcement before Qt 6.8: the message stands as the control's
// description, and a reader speaks a new description of the control that
// has the focus.
void sendAnnouncement(QAccessibleInterface& control, const QString& message) {
#ifdef DICT_ATSPI_DESCRIPTION
    if (atspi::sendDescriptionChanged(control, message)) return;
#endif
    QAccessibleEvent event(&control, QAccessible::DescriptionChanged);
    accessible::send(&event);
}
#endif

}  // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&factory);
    previousHandler = QAccessible::installUpdateHandler(&route);
}

void setLabelledBy(QWidget& control, QWidget& label) {
    control.setProperty(kLabelledBy, QVariant::fromValue(static_cast<QObject*>(&label)));
}

void setDescribedBy(QWidget& control, QWidget& detail) {
    control.setProperty(kDescribedBy, QVariant::fromValue(static_cast<QObject*>(&detail)));
}

void announce(QWidget& control, const QString& message) {
    QWidget* target = exposed(&control);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    target->setProperty(kAnnouncement, message);
#endif
    if (message.isEmpty()) return;
    // Told once the edit that caused it has been told, so that a reader says
    // it after the typed letter.
    QMetaObject::invokeMethod(
        target,
        [target, message] {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target))
                sendAnnouncement(*iface, message);
        },
        Qt::QueuedConnection);
}

}  // namespace platform
