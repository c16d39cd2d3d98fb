#include "platform/LayoutWindow.h"

#include "layouts/Assets.h"
#include "platform/Accessibility.h"
#include "platform/ControlSetup.h"
#include "platform/Fonts.h"
#include "platform/FreedMemory.h"
#include "platform/Screen.h"
#include "platform/NativeWindow.h"
#include "platform/ToolkitWorkarounds.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

RatioPicture loadPicture(layouts::Picture picture) {
    return RatioPicture(toQString(layouts::pictureAsset(picture).resource));
}

RatioPicture loadBackground(const layouts::WindowLayout& layout) {
    return RatioPicture(QString::fromStdString(layouts::backgroundResource(layout)));
}

}  // namespace

LayoutWindow::LayoutWindow(const layouts::WindowLayout& layout) : QWidget(nullptr), layout_(layout) {
    installAccessibility();
    setObjectName(toQString(layout.name));
    // No frame, but a system menu and a minimise box: Windows then minimises
    // the window from its taskbar button and Win+Down, and Alt+Space opens
    // its menu (Move, Minimize, Close), while the window keeps no frame. X11
    // and Wayland desktops offer every function to a frameless window anyway.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    setWindowTitle(toQString(layout.caption));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_DeleteOnClose);
    // A translucent surface whose pixels outside the outline stay clear.
    if (!native::cutsToMask()) setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);  // onBackgroundMouseMove runs without a button held
    const QRect box = twipsBoxToPixels(0, 0, layout.clientWidth, layout.clientHeight, screenTwipsPerPixel());
    setFixedSize(box.size());
    background_ = loadBackground(layout);
    // An opaque window's picture, or what is kept of it, covers every pixel a
    // paint reaches: Qt need not fill the window's colour beneath it first.
    if (!testAttribute(Qt::WA_TranslucentBackground) && !background_.isNull()) setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(makeFont(layout.font));
}

LayoutWindow::~LayoutWindow() = default;

void LayoutWindow::finishControls(std::initializer_list<QWidget*> boxesInTabOrder) {
    for (const layouts::ControlLayout& entry : layout_.controls)
        if (entry.index >= 0) makeControl<ShapeControl>(entry);
    const QObjectList made = children();  // raise() reorders the children
    for (QObject* child : made)
        if (std::find(boxesInTabOrder.begin(), boxesInTabOrder.end(), child) != boxesInTabOrder.end())
            static_cast<QWidget*>(child)->raise();
    tabOrder_.assign(boxesInTabOrder.begin(), boxesInTabOrder.end());
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    if (!tabOrder_.empty()) tabOrder_.front()->setFocus(Qt::OtherFocusReason);
    enableKeyboard();
}

void LayoutWindow::enableKeyboard() {
    const QList<SkinButton*> found = findChildren<SkinButton*>(Qt::FindDirectChildrenOnly);
    std::vector<SkinButton*> buttons(found.begin(), found.end());
    // Reading order: rows of controls whose heights overlap, top to bottom,
    // each row from left to right.
    std::stable_sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    std::vector<std::pair<int, SkinButton*>> rows;  // (row, control)
    int row = -1, rowBottom = 0;
    for (auto* button : buttons) {
        if (row < 0 || button->y() > rowBottom) {
            ++row;
            rowBottom = button->geometry().bottom();
        } else {
            rowBottom = std::max(rowBottom, button->geometry().bottom());
        }
        rows.emplace_back(row, button);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first, a.second->x()) < std::pair(b.first, b.second->x());
    });
    const QColor edge = rows.empty() ? QColor() : edgeColour();  // the splash reads no picture here
    const QColor mark = edge.isValid() ? edge.darker(150) : QColor(Qt::black);
    for (auto& [ignored, button] : rows) {
        button->setFocusMarkColour(mark);
        if (!tabOrder_.empty()) setTabOrder(tabOrder_.back(), button);
        tabOrder_.push_back(button);
    }
    // A window without boxes opens with its first button focused.
    if (!tabOrder_.empty() && !focusWidget()) tabOrder_.front()->setFocus(Qt::OtherFocusReason);
}

// Tab and Shift+Tab go round the window's own order; Qt's focus chain loses
// its way backwards past boxes whose editors are focus proxies (Shift+Tab in
// the magnifier goes back and forth between its two boxes, never reaching
// its buttons).
bool LayoutWindow::focusNextPrevChild(bool next) {
    const int count = static_cast<int>(tabOrder_.size());
    QWidget* focus = focusWidget();
    int at = -1;
    for (int i = 0; i < count && focus; ++i)
        if (tabOrder_[i] == focus || tabOrder_[i]->isAncestorOf(focus)) at = i;
    for (int step = 1; step <= count; ++step) {
        const int i = at < 0 ? (next ? step - 1 : count - step) : ((at + (next ? step : -step)) % count + count) % count;
        QWidget* candidate = tabOrder_[i];
        if (candidate->isVisibleTo(this) && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void LayoutWindow::bindKey(Qt::Key key, std::function<void()> action) { keys_[key] = std::move(action); }

void LayoutWindow::bindKey(Qt::Key key, QAbstractButton& button) {
    bindKey(key, [&button] {
        if (button.isVisible()) button.click();
    });
}

void LayoutWindow::keyPressEvent(QKeyEvent* event) {
    const auto it = keys_.find(event->key());
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (it == keys_.end() || !plain || closed_) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) it->second();
}

void LayoutWindow::present() {
    if (closed_) return;
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        if (!layout_.showInTaskbar) native::setSkipTaskbar(*this);
        if (windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) native::keepFromActivation(*this);
        native::offerOnlyMoveMinimiseClose(*this);
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    if (!windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) activateWindow();
}

void LayoutWindow::setOutline(const QRegion& outline) {
    setMask(outline);
    workaround::keepMaskAtScale(*this);
    native::fitToOutline(*this);
}

void LayoutWindow::setBusy(bool busy) {
    busy_ = busy;
    if (busy) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

QColor LayoutWindow::edgeColour() {
    if (!edgeColour_.isValid()) {
        RatioPicture atOne = background_;  // leaves the picture shown at its own ratio
        const QImage image = atOne.at(1).toImage();
        if (!image.isNull()) edgeColour_ = image.pixelColor(image.width() / 2, image.height() - 1);
    }
    return edgeColour_;
}

void LayoutWindow::paintEvent(QPaintEvent* event) {
    if (!iconRequested_) {
        // Read once the window is on screen: the first paint waits for nothing
        // it does not show.
        iconRequested_ = true;
        QTimer::singleShot(0, this, [this] {
            if (RatioPicture icon = loadPicture(layout_.icon); !icon.at(1).isNull())
                setWindowIcon(QIcon(icon.at(1)));
        });
    }
    if (background_.isNull()) return;
    QPainter painter(this);
    if (testAttribute(Qt::WA_TranslucentBackground) && !mask().isEmpty()) painter.setClipRegion(mask());
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (underControls_.covers(event->region(), ratio)) {
        underControls_.draw(painter, event->region());
        return;
    }
    paintBackground(painter, ratio);
    // What the controls' own repaints will need is kept; the picture is let go.
    underControls_.keep(areaUnderControls(), ratio, [this](QPainter& onPiece, qreal r) { paintBackground(onPiece, r); });
    background_.release();
    returnFreedMemory();
}

// Where a control's repaint shows the window's background: under every
// control but the shapes (they never repaint by themselves), less the
// opaque parts of a control (a list's rows), which cover what lies under them.
QRegion LayoutWindow::areaUnderControls() const {
    const auto opaque = [](const QWidget& part) {
        return part.testAttribute(Qt::WA_OpaquePaintEvent) ||
               (part.autoFillBackground() && part.palette().brush(part.backgroundRole()).isOpaque());
    };
    QRegion area;
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || dynamic_cast<const ShapeControl*>(control)) continue;
        QRegion under(control->geometry());
        for (const QWidget* part : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part->isVisible() && opaque(*part)) under -= part->geometry().translated(control->pos());
        }
        area += under;
    }
    return area & rect();
}

void LayoutWindow::paintBackground(QPainter& painter, qreal ratio) {
    const qreal scale = pictureScale();
    const QPixmap& picture = background_.at(ratio * scale);
    if (picture.isNull()) {  // unreadable: the window's plain colour, as Qt would have filled it
        painter.fillRect(rect(), palette().window());
        return;
    }
    // The outline leaves a sliver of the window beyond its picture; it takes
    // the colour of the picture's edge rather than a foreign grey.
    const QSizeF covered = picture.deviceIndependentSize() * scale;
    if (covered.width() < width() || covered.height() < height()) painter.fillRect(rect(), edgeColour());
    painter.drawPixmap(QRectF(QPointF(), covered), picture, QRectF(picture.rect()));
}

void LayoutWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    onBackgroundPress(event->button(), event->modifiers(), at.x(), at.y());
}

void LayoutWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    onBackgroundMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void LayoutWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window is its layout's size in device-independent pixels on every screen.
    workaround::keepFixedSize(*this);
}

// A window that refuses a close (the main window asks first) overrides this.
void LayoutWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    event->accept();
}

}  // namespace platform
