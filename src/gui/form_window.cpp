/*
 * Mirrors a forms::Form in a Qt window and carries traffic both ways between them. The constructor
 * builds a view for the controls it finds, turns declared arrangements into Qt layouts and then
 * subscribes to the form. From there model_changed sends a change to the view concerned, or to
 * sync_form when the form itself changed. Input comes in through the event filter and the window's
 * own handlers and is handed to the model inside dispatch; what the user sees of it comes back as
 * a change of the model. present() has a fixed order: late controls, flags, native parent, size
 * and place, show, focus. Sizing works with least sizes, which yield_to lowers again when the
 * screen is too small.
 */
#include "gui/form_window.h"

#include "gui/control_view.h"
#include "gui/key_map.h"
#include "gui/menu_builder.h"
#include "gui/palette.h"
#include "gui/qt_services.h"
#include "gui/tray_view.h"
#include "platform/forms/forms.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace gui {

namespace {

using forms::ComponentKind;
using forms::Property;

// Pixels between a container's edge and its layout; kGap below is the space between neighbours
// inside it.
constexpr int kMargin = 8;
constexpr int kGap = 6;

// Extra buttons, such as back and forward, also end up as Left, because just right and middle are
// told apart.
forms::MouseButton to_model_button(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return forms::MouseButton::Right;
    if (b == Qt::MiddleButton) return forms::MouseButton::Middle;
    return forms::MouseButton::Left;
}

// Kinds whose clicks stop at the control instead of reaching the form behind it.
bool keeps_mouse(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Label:
    case ComponentKind::Panel:
    case ComponentKind::GroupBox:
    case ComponentKind::Image:
    case ComponentKind::Bevel:
    case ComponentKind::Shape:
    case ComponentKind::StatusBar: return true;
    default: return false;
    }
}

// The screen less the desktop's panels: no window of ours is larger.
QRect work_area()
{
    // Without a primary screen a fixed rectangle stands in, so the placing code has a real area to
    // divide and clamp against.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
}

// Both sides must be positive: bounds of 100 by 0 count as no size, and place_at_bounds then takes
// width and height alike from the size hint.
bool has_size(const forms::Control& c) { return c.bounds().width > 0 && c.bounds().height > 0; }

// Kinds that grow downwards with their content, so that a height of their own counts.
bool is_tall(ComponentKind kind)
{
    // For kinds outside this list arranged_widget sets no least height, so a one-line control
    // keeps the height its widget wants.
    switch (kind) {
    case ComponentKind::Memo:
    case ComponentKind::ListBox:
    case ComponentKind::CheckListBox:
    case ComponentKind::DBGrid:
    case ComponentKind::StringGrid:
    case ComponentKind::Panel:
    case ComponentKind::GroupBox:
    case ComponentKind::PageControl:
    case ComponentKind::Image:
    case ComponentKind::ReportViewer: return true;
    default: return false;
    }
}

// Looks through nested arrangements: a row holding a column that holds a filling grid counts as
// filling itself. add_to needs this to give the nested layout a stretch, or the spare room would
// stop at the outer level.
bool has_fill(const forms::Arrangement& a)
{
    if (a.fills()) return true;
    return std::any_of(a.items().begin(), a.items().end(), [](const forms::Arrangement& i) { return has_fill(i); });
}

// Where the children of a container widget start below its frame and title.
int top_inset(QWidget* client)
{
    // With a title whose font is 15 pixels high the children start at 15 + 6 = 21; an untitled box
    // uses the plain margin of 8.
    if (auto* box = qobject_cast<QGroupBox*>(client))
        return box->title().isEmpty() ? kMargin : box->fontMetrics().height() + kGap;
    return kMargin;
}

}  // namespace

// Keeps references to both arguments, so services and form must outlive the window. The
// subscription comes after the views are built, since model_changed finds its targets among them;
// the first values are then pushed by hand with the sync calls.
FormWindow::FormWindow(QtServices& services, forms::Form& form)
    : QWidget(nullptr, Qt::Window), m_services(services), m_form(form), m_base_font(QApplication::font())
{
    setObjectName(qstr(form.name()));
    // Closing must not delete the object: it is shown again by a later present().
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menu_bar = new QMenuBar(this);
    m_menu_bar->setVisible(false);
    layout->addWidget(m_menu_bar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    layout->addWidget(m_client, 1);

    // While this is set, relayout and rebuild_menu_bar return at once, because views, layouts and
    // trays are still incomplete. It must be cleared before the rebuild_menu_bar and relayout
    // calls at the end.
    m_building = true;
    build(form, m_client);
    for (forms::Component* c : form.components())
        if (c->kind() == ComponentKind::TrayIcon)
            m_trays.push_back(std::make_unique<TrayView>(*this, static_cast<forms::TrayIcon&>(*c)));
    m_building = false;
    // Needs the finished views: arranged_widget looks each control up in m_by_component and leaves
    // out the ones it doesn't find.
    install_layouts();

    // Covers the window itself and the widgets below it. Views were watched already when added;
    // installing the same filter again on a widget does not make it run twice.
    watch(this);
    m_observer = form.subscribe_all([this](const forms::Component& c, Property p) { model_changed(c, p); });
    for (const auto& view : m_views) view->sync(Property::Visible);
    for (const auto& tray : m_trays) tray->sync(Property::Visible);
    for (Property p : {Property::Caption, Property::Color, Property::Font, Property::BidiMode})
        sync_form(p);
    rebuild_menu_bar();
    // The floor of 120 by 80 keeps a form with tiny or zero bounds usable; present() applies the
    // same floor to forms without an arrangement.
    resize(std::max(120, form.width()), std::max(80, form.height()));
    relayout();
}

FormWindow::~FormWindow()
{
    // The subscribed callback holds this pointer, so it has to go before the members do. A modal
    // loop still running is told to quit, or its caller would wait on a window that is gone.
    m_form.unsubscribe_all(m_observer);
    if (m_modal_loop) m_modal_loop->quit();
}

// m_views owns the view and m_by_component just points at it. Moving the unique_ptr into the
// vector doesn't move the view, so the reference stays good, also when the vector grows later.
ControlView& FormWindow::add_view(forms::Control& control, QWidget* parent)
{
    auto view = make_view(*this, control, parent);
    ControlView& added = *view;
    m_by_component[&control] = &added;
    m_views.push_back(std::move(view));
    watch(added.widget());
    return added;
}

void FormWindow::build(forms::Container& container, QWidget* parent)
{
    // Descends only where the view offers a client widget to hold children; the children of a
    // container without one get no view here.
    for (forms::Control* control : container.children()) {
        ControlView& view = add_view(*control, parent);
        if (auto inner = dynamic_cast<forms::Container*>(control)) {
            if (QWidget* client = view.client()) build(*inner, client);
        }
    }
}

void FormWindow::watch(QWidget* widget)
{
    // findChildren is recursive but sees just the widgets that exist now. A widget made later
    // inside a view needs its own filter, or its input bypasses the model.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

QWidget* FormWindow::widget_of(const std::string& name) const
{
    if (name == m_form.name()) return const_cast<FormWindow*>(this);
    forms::Component* c = m_form.find_component(name);
    ControlView* view = c ? view_of(*c) : nullptr;
    return view ? view->widget() : nullptr;
}

ControlView* FormWindow::view_of(const forms::Component& component) const
{
    auto it = m_by_component.find(&component);
    return it == m_by_component.end() ? nullptr : it->second;
}

ControlView* FormWindow::view_for_widget(QObject* object) const
{
    // Events often land on an inner part of a composite widget, so the search climbs to the
    // nearest ancestor that is a view's own widget. Reaching the window gives null, which means
    // the event belongs to the form's background.
    for (QObject* o = object; o && o != this; o = o->parent()) {
        for (const auto& view : m_views)
            if (view->widget() == o) return view.get();
    }
    return nullptr;
}

// Handlers called by Qt must not let exceptions run through its event loop, so calls into the
// model made for the user are wrapped here. Only types derived from std::exception are caught.
void FormWindow::dispatch(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        m_services.show_exception(e);
    }
}

// ---- showing ----

void FormWindow::apply_flags()
{
    // Dialog and tool styles replace the window type, while None adds a hint to it. The
    // stay-on-top hint is therefore added after the switch, where no assignment can drop it.
    Qt::WindowFlags flags = Qt::Window;
    switch (m_form.border_style()) {
    case forms::BorderStyle::None: flags |= Qt::FramelessWindowHint; break;
    case forms::BorderStyle::Dialog: flags = Qt::Dialog; break;
    case forms::BorderStyle::ToolWindow:
    case forms::BorderStyle::SizeToolWin: flags = Qt::Tool; break;
    default: break;
    }
    if (m_form.form_style() == forms::FormStyle::StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    if (windowFlags() != flags) {
        // setWindowFlags hides a visible window, so its visibility is noted first and restored
        // afterwards.
        const bool shown = isVisible();
        setWindowFlags(flags);
        if (shown) QWidget::show();
    }
}

void FormWindow::apply_outline()
{
    // An empty region means a plain rectangular window and removes an earlier mask. The points are
    // taken as window coordinates.
    const auto& region = m_form.region();
    if (region.empty()) {
        clearMask();
    } else {
        QPolygon polygon;
        for (const auto& p : region) polygon << QPoint(p.x, p.y);
        setMask(QRegion(polygon));
    }
    // Scales the model's 0 to 255 to Qt's 0.0 to 1.0: 128 gives about 0.50. With blending off the
    // value is ignored and the window is opaque.
    setWindowOpacity(m_form.alpha_blend() ? m_form.alpha_blend_value() / 255.0 : 1.0);
}

void FormWindow::present()
{
    // Controls a window makes once it is first shown (after its Qt side was built).
    adopt_new_controls();
    // Comes before the native handles are used below, because changing the flags can make Qt
    // create the native window anew.
    apply_flags();
    apply_outline();
    if (m_owner) {
        // windowHandle() is null until a native window exists; winId() forces one for this window
        // and its owner, so that both handles can be used. The transient parent set here is also
        // what blocking_modal follows.
        winId();
        m_owner->winId();
        windowHandle()->setTransientParent(m_owner->windowHandle());
    } else if (windowHandle()) {
        windowHandle()->setTransientParent(nullptr);
    }
    if (is_arranged(m_form)) {
        // A maximized window still has the size and place it returns to.
        if (!m_placed) place_first_time();
    } else if (m_form.window_state() == forms::WindowState::Normal) {
        resize(std::max(120, m_form.width()), std::max(80, m_form.height()));
        const QRect area = work_area();
        // The designed position is used as it stands; any other value centres the window. On an
        // area of 1366 by 768 at the origin the centre is (682, 383), so a 400 by 300 window goes
        // to (482, 233).
        if (m_form.position() == forms::Position::Designed) move(m_form.left(), m_form.top());
        else move(area.center() - QPoint(width() / 2, height() / 2));
    }
    switch (m_form.window_state()) {
    case forms::WindowState::Maximized: showMaximized(); break;
    case forms::WindowState::Minimized: showMinimized(); break;
    case forms::WindowState::Normal: showNormal(); break;
    }
    // Controls placed at their bounds depend on the client's real size, a status bar above all, so
    // they are placed again once the window is shown.
    relayout();
    raise();
    activateWindow();
    focus_active_control();
    // The desktop's frame is known once the window shows: it may not push the window off.
    if (is_arranged(m_form) && m_form.window_state() == forms::WindowState::Normal)
        QMetaObject::invokeMethod(this, [this] { keep_on_screen(); }, Qt::QueuedConnection);
}

void FormWindow::conceal()
{
    // A close event that arrives while the window is being hidden is then accepted by closeEvent
    // without asking the model a second time. The modal loop is told to quit after the hiding, so
    // its caller resumes with the window already gone.
    m_concealing = true;
    hide();
    m_concealing = false;
    if (m_modal_loop) m_modal_loop->quit();
}

// ---- layout ----

bool FormWindow::is_arranged(const forms::Container& container) const { return container.arrangement() != nullptr; }

void FormWindow::install_layout(const forms::Container& container, QWidget* client)
{
    // Replacing a layout leaves its widgets where they are, for the new one to take.
    delete client->layout();
    // The old layout had to go first, since Qt refuses setLayout on a widget that still has one.
    // The margins are set here, on the outermost layout; those of boxes nested in it stay zero.
    QLayout* layout = make_layout(*container.arrangement());
    const int top = qobject_cast<QGroupBox*>(client) ? top_inset(client) : kMargin;
    layout->setContentsMargins(kMargin, top, kMargin, kMargin);
    client->setLayout(layout);
}

void FormWindow::install_layouts()
{
    if (is_arranged(m_form)) install_layout(m_form, m_client);
    // The view list is flat, so nested containers are met here too, and each is judged by its own
    // arrangement whatever its parent uses.
    for (const auto& view : m_views)
        if (auto* inner = dynamic_cast<forms::Container*>(&view->control()); inner && is_arranged(*inner) && view->client())
            install_layout(*inner, view->client());
}

// The result speaks of this container's direct children alone. When a nested container gains a
// control, its layout is rebuilt on the way back and the parent's is left as it is.
bool FormWindow::adopt(forms::Container& container, QWidget* client)
{
    bool added = false;
    for (forms::Control* control : container.children()) {
        ControlView* view = view_of(*control);
        if (!view) {
            view = &add_view(*control, client);
            // The constructor gave the first views their visibility; a view made later needs the
            // same push, as its control may have been hidden before the view existed.
            view->sync(Property::Visible);
            added = true;
        }
        // adopt stands first in the inner condition so that it runs for containers without an
        // arrangement as well; they need the views, just not a layout.
        if (auto* inner = dynamic_cast<forms::Container*>(control); inner && view->client())
            if (adopt(*inner, view->client()) && is_arranged(*inner)) install_layout(*inner, view->client());
    }
    return added;
}

void FormWindow::adopt_new_controls()
{
    if (adopt(m_form, m_client) && is_arranged(m_form)) install_layout(m_form, m_client);
}

QWidget* FormWindow::arranged_widget(const forms::Arrangement& item)
{
    // Null, for an item without a control or a control without a view, tells the caller to leave
    // the item out.
    ControlView* view = item.control() ? view_of(*item.control()) : nullptr;
    if (!view) return nullptr;
    QWidget* widget = view->widget();
    const forms::Control& control = view->control();
    // The window's own sizes are the least a control gets; the layout may give it more.
    if (control.width() > 0) widget->setMinimumWidth(control.width());
    if (control.height() > 0 && is_tall(control.kind())) widget->setMinimumHeight(control.height());
    if (item.fills()) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Layouts can be rebuilt, so a widget may come by here again; it is listed once. The order
        // of this list is the order in which yield_to takes room back.
        if (std::find(m_fills.begin(), m_fills.end(), widget) == m_fills.end()) m_fills.emplace_back(widget);
    }
    return widget;
}

void FormWindow::add_to(QBoxLayout& box, const forms::Arrangement& item)
{
    using Kind = forms::Arrangement::Kind;
    // Stretch 1 shares out the spare room and 0 takes none of it. A nested layout gets 1 if
    // anything inside it fills, so the room reaches that control.
    switch (item.kind()) {
    case Kind::Control:
        if (QWidget* widget = arranged_widget(item)) box.addWidget(widget, item.fills() ? 1 : 0);
        break;
    case Kind::Stretch: box.addStretch(1); break;
    default: box.addLayout(make_layout(item), has_fill(item) ? 1 : 0); break;
    }
}

// The layout returned has no owner yet: the caller must pass it to setLayout or addLayout, which
// take it over.
QLayout* FormWindow::make_layout(const forms::Arrangement& arrangement)
{
    using Kind = forms::Arrangement::Kind;
    if (arrangement.kind() == Kind::Fields) {
        // Right to left, column 0 stands on the right: each caption on the right of its field.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(kGap);
        grid->setVerticalSpacing(kGap);
        // Must be at least 1, as it divides below.
        const int per_row = arrangement.per_row();
        const auto& items = arrangement.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Each field takes two columns, its caption and itself. With two per row, item 3 lands
            // in row 3 / 2 = 1 and column 3 % 2 * 2 = 2: caption in column 2, field in column 3.
            const int row = static_cast<int>(i) / per_row;
            const int column = static_cast<int>(i) % per_row * 2;
            // Captions run parallel to the items, one entry for each; a null entry leaves its cell
            // empty and the field keeps its column.
            if (forms::Control* caption = arrangement.captions()[i])
                if (QWidget* widget = arranged_widget(forms::Arrangement(*caption))) grid->addWidget(widget, row, column);
            if (items[i].kind() == Kind::Control) {
                if (QWidget* widget = arranged_widget(items[i])) grid->addWidget(widget, row, column + 1);
            } else {
                grid->addLayout(make_layout(items[i]), row, column + 1);
            }
        }
        // The odd columns hold the fields and share the spare width; caption columns stay as wide
        // as their widest caption.
        for (int pair = 0; pair < per_row; ++pair) grid->setColumnStretch(pair * 2 + 1, 1);
        // Room between one field and the next pair's caption.
        if (per_row > 1) grid->setHorizontalSpacing(2 * kGap);
        return grid;
    }
    // Every kind but Column runs sideways. Qt mirrors LeftToRight when the widget's layout
    // direction is right to left, so the first item then stands on the right.
    auto* box = new QBoxLayout(arrangement.kind() == Kind::Column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(kGap);
    // The leading stretch takes the spare width and pushes the buttons to the far end of the row.
    if (arrangement.kind() == Kind::Buttons) box->addStretch(1);
    // An arrangement that is itself one control or one stretch is added directly, since the loop
    // below handles nothing but its items. A stretch among the items of a Fields grid arrives here
    // this way.
    if (arrangement.kind() == Kind::Control || arrangement.kind() == Kind::Stretch) add_to(*box, arrangement);
    for (const auto& item : arrangement.items()) add_to(*box, item);
    return box;
}

void FormWindow::place_at_bounds(const forms::Container& container, QWidget* client)
{
    // A container that declares no arrangement has its controls where the window gives
    // them, a status bar along its bottom.
    int bottom = client->height();
    for (forms::Control* control : container.children()) {
        ControlView* view = view_of(*control);
        // Hidden controls keep their old geometry and take no room. Docked ones are left alone
        // too, apart from status bars, which are placed here.
        if (!view || !control->visible() || (view->docked() && control->kind() != ComponentKind::StatusBar)) continue;
        QWidget* widget = view->widget();
        if (control->kind() == ComponentKind::StatusBar) {
            // The taller of the model's height and the widget's own wish. Several bars stack
            // upwards: in a client 300 high, two bars of 20 start at 280 and 260.
            const int h = std::max(control->height(), widget->sizeHint().height());
            bottom -= h;
            widget->setGeometry(0, bottom, client->width(), h);
            continue;
        }
        const auto& b = control->bounds();
        const QSize size = has_size(*control) ? QSize(b.width, b.height) : widget->sizeHint();
        widget->setGeometry(b.left, b.top, size.width(), size.height());
    }
}

// Handles just the containers without an arrangement; the others are moved by their Qt layouts,
// and setting geometry here would fight with those.
void FormWindow::relayout()
{
    if (m_building) return;
    if (!is_arranged(m_form)) place_at_bounds(m_form, m_client);
    for (const auto& view : m_views)
        if (auto* inner = dynamic_cast<forms::Container*>(&view->control()); inner && view->client() && !is_arranged(*inner))
            place_at_bounds(*inner, view->client());
}

void FormWindow::place_first_time()
{
    const QRect area = work_area();
    if (layout()) {
        // The least sizes are not reliable until the layout has been worked out, and yield_to
        // compares them with the screen before the size hint is read.
        layout()->activate();
        yield_to(area.size());
    }
    QSize size = sizeHint();
    // Bounds given by the form can make the window larger than its content needs, not smaller; the
    // work area then caps the result.
    if (m_form.size_given()) size = size.expandedTo(QSize(m_form.width(), m_form.height()));
    size = size.boundedTo(area.size());
    resize(size);
    const QRect over = m_owner && m_owner->isVisible() ? m_owner->geometry() : area;
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. QRect::right() is one less than left plus width, hence the + 1: an area of 1366
    // from 0 lets a window of 400 go to 966 at most.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    move(at);
    // Later calls of present() skip this method, so the window comes back where the user left it.
    // resizeEvent also waits for this flag before it pulls the window back on screen.
    m_placed = true;
}

void FormWindow::yield_to(const QSize& room)
{
    // The sizes the window gives its grids and lists are the least they get; where they add
    // up to more than the screen holds, the controls that take the rest give the excess
    // back, so that no edge of the window lies off the screen.
    const QSize least = layout()->minimumSize();
    // Positive values are the excess still to be taken back. With a least height of 900 and room
    // for 700, tall is 200; a grid set to at least 400 that could do with 100 may give 300, gives
    // 200 and ends at 200.
    int tall = least.height() - room.height();
    int wide = least.width() - room.width();
    for (QWidget* widget : m_fills) {
        // The entries are QPointers, so a deleted widget reads as null and is passed over.
        if (!widget || (tall <= 0 && wide <= 0)) continue;
        // A widget without a hint reports -1 by -1; raising that to zero keeps the subtraction
        // below from offering more than the widget has.
        const QSize own = widget->minimumSizeHint().expandedTo(QSize(0, 0));
        const int less_tall = std::clamp(widget->minimumHeight() - own.height(), 0, std::max(tall, 0));
        const int less_wide = std::clamp(widget->minimumWidth() - own.width(), 0, std::max(wide, 0));
        if (less_tall == 0 && less_wide == 0) continue;
        widget->setMinimumSize(widget->minimumWidth() - less_wide, widget->minimumHeight() - less_tall);
        tall -= less_tall;
        wide -= less_wide;
        // The layouts around it keep the sizes they measured until told otherwise.
        for (QWidget* around = widget->parentWidget(); around && around != this; around = around->parentWidget())
            around->updateGeometry();
    }
    // Measures again with the lowered sizes right away, as the callers go on to read the size hint
    // or resize the window.
    layout()->invalidate();
    layout()->activate();
}

void FormWindow::keep_on_screen()
{
    // Several calls may be queued by a run of resizes; once the whole frame fits, the remaining
    // ones end here.
    const QRect area = work_area();
    if (area.contains(frameGeometry())) return;
    // The desktop's frame around the window counts against the room as well.
    const QSize room = area.size() - (frameGeometry().size() - size());
    // The room is what is left inside the frame: with a frame adding 8 by 30, an area of 1366 by
    // 768 leaves 1358 by 738. The least sizes must shrink before the resize, since Qt won't make
    // the window smaller than they allow.
    yield_to(room);
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
    // pos() of a window is the corner of its frame, so the clamping has to use the size with the
    // frame as well.
    const QSize outer = size() + (frameGeometry().size() - geometry().size());
    QPoint at = pos();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (at != pos()) move(at);
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Content that grew after the window was placed (a longer caption, a panel shown) may
    // not push it off the screen either; once the layout that grew it has done.
    if (m_placed && is_arranged(m_form) && windowState() == Qt::WindowNoState && !work_area().contains(frameGeometry()))
        QMetaObject::invokeMethod(this, [this] { keep_on_screen(); }, Qt::QueuedConnection);
    relayout();
    // The outline follows the model's polygon, not the window's new size.
    apply_outline();
}

// ---- the model's changes ----

void FormWindow::model_changed(const forms::Component& component, Property property)
{
    // The form is tested first because it is a component too but has no view. A control without a
    // view matches nothing below and is ignored until present() adopts it.
    if (&component == &m_form) {
        sync_form(property);
        return;
    }
    if (ControlView* view = view_of(component)) {
        view->sync(property);
        // The view is brought up to date before the focus moves, so the widget is judged in its
        // new state.
        if (property == Property::Focus && m_form.active_control() == &component) focus_active_control();
        return;
    }
    switch (component.kind()) {
    case ComponentKind::MainMenu:
    case ComponentKind::MenuItem: rebuild_menu_bar(); break;
    case ComponentKind::TrayIcon:
        for (const auto& tray : m_trays)
            if (&tray->tray() == &component) tray->sync(property);
        break;
    case ComponentKind::PopupMenu:
        if (property == Property::Popup) {
            // Observers are handed const components, but the popup must be closed in the model
            // later, which changes it.
            auto& menu = const_cast<forms::PopupMenu&>(static_cast<const forms::PopupMenu&>(component));
            if (menu.popped_up()) show_popup(menu);
            else if (m_open_popup) m_open_popup->close();
        }
        break;
    default: break;
    }
}

void FormWindow::sync_form(Property property)
{
    switch (property) {
    case Property::Caption: show_title(); break;
    case Property::Color: {
        QPalette p = palette();
        // Colours are resolved against the application's palette rather than this window's, which
        // an earlier colour may already have altered.
        p.setColor(QPalette::Window, to_qcolor(m_form.color(), QApplication::palette()));
        setPalette(p);
        setAutoFillBackground(true);
        break;
    }
    case Property::Font:
        // Stored before the views sync their fonts, so that base_font() already gives the new font
        // during the loop.
        m_base_font = to_qfont(m_form.font(), QApplication::font());
        setFont(m_base_font);
        for (const auto& view : m_views) view->sync(Property::Font);
        break;
    case Property::BidiMode:
        // Any mode other than LeftToRight lays the window out from the right.
        setLayoutDirection(m_form.bidi_mode() == forms::BidiMode::LeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
        break;
    case Property::AlphaBlend:
    case Property::AlphaBlendValue:
    case Property::Region: apply_outline(); break;
    case Property::BorderStyle:
    case Property::FormStyle: apply_flags(); break;
    case Property::WindowState:
        // The show calls would bring up a hidden window; its state is applied by present()
        // instead.
        if (!isVisible()) break;
        if (m_form.window_state() == forms::WindowState::Maximized) showMaximized();
        else if (m_form.window_state() == forms::WindowState::Minimized) showMinimized();
        else showNormal();
        break;
    case Property::Bounds:
        // For an arranged form the bounds are a lower limit: a hint of 500 by 300 and bounds of
        // 400 by 350 give 500 by 350, within the work area. The position is left alone.
        if (is_arranged(m_form)) {
            if (m_form.window_state() == forms::WindowState::Normal)
                resize(sizeHint().expandedTo(QSize(m_form.width(), m_form.height())).boundedTo(work_area().size()));
        } else if (m_form.window_state() == forms::WindowState::Normal) {
            resize(std::max(120, m_form.width()), std::max(80, m_form.height()));
            if (m_form.position() == forms::Position::Designed) move(m_form.left(), m_form.top());
        }
        break;
    case Property::SystemMove:
        if (windowHandle()) windowHandle()->startSystemMove();
        break;
    case Property::ActiveControl: focus_active_control(); break;
    case Property::PopupMenu:
    case Property::Shortcut: rebuild_menu_bar(); break;
    default: break;
    }
}

void FormWindow::show_title()
{
    setWindowTitle(qstr(m_form.caption().empty() ? m_services.application_title() : m_form.caption()));
}

void FormWindow::focus_active_control()
{
    forms::Control* control = m_form.active_control();
    ControlView* view = control ? view_of(*control) : nullptr;
    // With no active control, or one without a view, the focus stays where it is.
    if (!view) return;
    QWidget* target = view->focus_widget();
    // If the widget takes no focus, the window takes it, so that keys still arrive at the event
    // filter and reach the model.
    if (target && target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::OtherFocusReason);
    else setFocus(Qt::OtherFocusReason);
}

void FormWindow::rebuild_menu_bar()
{
    if (m_building) return;
    forms::MainMenu* menu = m_form.menu();
    // A bar that should not show is hidden without being refilled; the change that shows it again
    // comes through here and fills it.
    const bool shown = menu && menu->shown() && menu->item_count() > 0;
    m_menu_bar->setVisible(shown);
    if (shown) fill_menu_bar(*m_menu_bar, *menu, [this](const std::function<void()>& fn) { dispatch(fn); });
}

void FormWindow::show_popup(forms::PopupMenu& menu)
{
    // One popup is open at a time. Closing the old one runs its aboutToHide handler, which clears
    // m_open_popup before the new one is stored.
    if (m_open_popup) m_open_popup->close();
    auto* popup = new QMenu(this);
    popup->setObjectName(qstr(menu.name()));
    // The QMenu deletes itself after closing, so the handler below must clear the pointer to it.
    // It does so just when the pointer still names this popup, to spare a newer one.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setLayoutDirection(Qt::RightToLeft);
    fill_menu(*popup, menu, [this](const std::function<void()>& fn) { dispatch(fn); });
    m_open_popup = popup;
    connect(popup, &QMenu::aboutToHide, this, [this, popup, &menu] {
        if (m_open_popup == popup) m_open_popup = nullptr;
        // After the chosen item has run, so that its click sees the menu still open.
        QMetaObject::invokeMethod(
            this, [this, &menu] { dispatch([&] { if (menu.popped_up()) menu.close_popup(); }); }, Qt::QueuedConnection);
    });
    const forms::Point at = menu.popup_point();
    // A point of (0, 0) stands for "at the mouse pointer"; other points are taken as screen
    // coordinates.
    popup->popup(at.x == 0 && at.y == 0 ? QCursor::pos() : QPoint(at.x, at.y));
}

// ---- the user's input ----

// A middle click pastes the desktop's selection, where it has one, into the box that holds
// the model's focus, as the box's typed keys (insert_text asks the box whether it takes them).
void FormWindow::paste_selection(forms::Control& control)
{
    // Not every desktop has a mouse selection. The focus test matters because insert_text goes to
    // the form, not to the box that was clicked.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || m_form.active_control() != &control) return;
    dispatch([&] { m_form.insert_text(clipboard->text(QClipboard::Selection).toStdString()); });
}

void FormWindow::route_key(QKeyEvent& event)
{
    forms::Key key = to_model_key(event.key());
    forms::Shift shift = to_model_shift(event.modifiers());
    // Qt reports Shift+Tab as a key of its own; setting shift explicitly lets the model see the
    // direction.
    if (event.key() == Qt::Key_Backtab) shift.shift = true;
    dispatch([&] {
        // True means the model has used the key up, so neither a paste nor a typed character may
        // follow.
        if (m_form.key_down(key, shift)) return;
        // The platform's paste keys, where no command of the window took them.
        if (event.matches(QKeySequence::Paste)) {
            m_form.insert_text(QGuiApplication::clipboard()->text().toStdString());
            return;
        }
        if (auto ch = typed_character(event, key, shift)) {
            // QString counts UTF-16 units: "a" has size 1, an emoji outside the basic plane has
            // size 2 and begins with a high surrogate, and both are single characters. "ab" also
            // has size 2 but no surrogate, so it goes in as composed text.
            const QString text = qstr(*ch);
            // Composed text arrives as one string: the model takes it a character at a time.
            if (text.size() <= 1 || (text.size() == 2 && text.at(0).isHighSurrogate())) m_form.key_press(*ch);
            else m_form.insert_composed_text(*ch);
        }
    });
}

// Returning true keeps an event from the widget. Keys and composed text are always kept back, so a
// box's text changes through the model and not twice.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        route_key(static_cast<QKeyEvent&>(*event));
        return true;
    case QEvent::KeyRelease: {
        auto& e = static_cast<QKeyEvent&>(*event);
        dispatch([&] { m_form.key_up(to_model_key(e.key()), to_model_shift(e.modifiers())); });
        return true;
    }
    case QEvent::InputMethod: {
        auto& e = static_cast<QInputMethodEvent&>(*event);
        // Text still being composed has an empty commit string and is dropped; just the finished
        // text reaches the model.
        if (!e.commitString().isEmpty()) dispatch([&] { m_form.insert_composed_text(e.commitString().toStdString()); });
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        ControlView* view = view_for_widget(watched);
        // No view means the form's own background: false lets the event travel on to the window's
        // mouse handlers.
        if (!view) return false;
        auto& e = static_cast<QMouseEvent&>(*event);
        forms::Control& control = view->control();
        // The watched widget may be an inner part of the view, so the position is mapped through
        // the screen to the view's own widget, the origin the control expects.
        const QPoint at = view->widget()->mapFromGlobal(e.globalPosition().toPoint());
        const auto button = to_model_button(e.button());
        const auto shift = to_model_shift(e.modifiers());
        if (event->type() == QEvent::MouseButtonPress) {
            dispatch([&] { control.mouse_down(button, shift, at.x(), at.y()); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Read and cleared before the model runs, on whatever control the release falls, so
            // that a leftover mark can't swallow a later click.
            const bool ends_dbl_click = m_dbl_clicked == &control;
            m_dbl_clicked = nullptr;
            dispatch([&] { control.mouse_up(button, shift, at.x(), at.y()); });
            // The desktop's selection paste goes through the model, never the widget's own:
            // a one-line box takes it as typed, any other widget (a memo) not at all.
            if (button == forms::MouseButton::Middle) {
                if (qobject_cast<QLineEdit*>(watched)) paste_selection(control);
                return true;
            }
            // A click needs a left release inside the widget: pressing, dragging out and letting
            // go clicks nothing. Views that don't ask for clicks by mouse are left out here.
            if (!ends_dbl_click && button == forms::MouseButton::Left && view->clicks_by_mouse() &&
                view->widget()->rect().contains(at))
                dispatch([&] { control.user_click(); });
        } else {
            // The first press and release already clicked: the second press is the double
            // click alone, and its release clicks nothing.
            dispatch([&] { control.mouse_down(button, shift, at.x(), at.y()); });
            if (button == forms::MouseButton::Left && view->dbl_clicks_by_mouse()) {
                // Set before the handler runs: should it open a modal window, the release can
                // arrive while it is still running.
                m_dbl_clicked = &control;
                dispatch([&] { control.user_dbl_click_after_click(); });
            }
        }
        // For other kinds the widget handles the event too, to place a caret or select a row, for
        // example.
        return keeps_mouse(control.kind());
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) { route_key(*event); }

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    // Relative to the whole window, so y includes the menu bar when it is shown.
    const QPoint at = event->position().toPoint();
    dispatch([&] { m_form.mouse_down(to_model_button(event->button()), to_model_shift(event->modifiers()), at.x(), at.y()); });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    dispatch([&] { m_form.mouse_up(to_model_button(event->button()), to_model_shift(event->modifiers()), at.x(), at.y()); });
    // The same read-and-clear as for controls: the flag covers one release and no more.
    const bool ends_dbl_click = m_release_after_dbl_click;
    m_release_after_dbl_click = false;
    if (!ends_dbl_click && event->button() == Qt::LeftButton && rect().contains(at))
        dispatch([&] { m_form.user_click(); });
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // As on a control: the first click has run; the second press is the double click.
    m_release_after_dbl_click = event->button() == Qt::LeftButton;
    const QPoint at = event->position().toPoint();
    dispatch([&] { m_form.mouse_down(to_model_button(event->button()), to_model_shift(event->modifiers()), at.x(), at.y()); });
    // The handler is optional, so it is tested before the call. run_guarded gives the model's own
    // guard the first chance at a failure; dispatch takes what gets past it.
    if (m_form.on_dbl_click) dispatch([&] { m_form.run_guarded([&] { m_form.on_dbl_click(); }); });
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // Either the window is being hidden by conceal() or the model already counts the form as
    // closed; there is nothing left to ask.
    if (m_concealing || !m_form.visible()) {
        event->accept();
        return;
    }
    // The close box asks the model, which decides whether and how the window goes.
    event->ignore();
    dispatch([&] { m_form.close(); });
    // Visibility is read after close() has run: a form that refused to close is still visible and
    // the program goes on.
    if (&m_form == m_services.main_form() && !m_form.visible()) m_services.terminate();
}

QWidget* FormWindow::blocking_modal() const
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this) return nullptr;
    // An application-modal window blocks all the others, so how the windows are parented doesn't
    // matter.
    if (modal->windowModality() == Qt::ApplicationModal) return modal;
    // A window-modal one blocks the windows it was opened over.
    const QWindow* mine = windowHandle();
    // Climbs from the modal window through the windows it was opened over. If A opened B and B
    // opened the modal C, the walk from C meets B and then A, so both are blocked; an unrelated
    // window is not met and stays free.
    for (const QWindow* w = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr; w;
         w = w->transientParent())
        if (w == mine) return modal;
    return nullptr;
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Losing activation sends the same event, hence the isActiveWindow test.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !m_form.visible()) return;
    // The desktop activated a window that a modal one blocks (the user clicked it): the
    // keyboard goes back to the modal window on top, as desktops do, and the model's
    // active window stays the modal one.
    if (QWidget* modal = blocking_modal()) {
        // Queued so that the present change of activation finishes first. With the modal window as
        // context, Qt drops the call if that window is destroyed in the meantime.
        QMetaObject::invokeMethod(
            modal,
            [modal] {
                modal->raise();
                modal->activateWindow();
            },
            Qt::QueuedConnection);
        return;
    }
    m_services.window_activated(*this);
}

}  // namespace gui
