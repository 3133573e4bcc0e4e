#include "gui/form_window.h"

#include "gui/control_view.h"
#include "gui/key_map.h"
#include "gui/menu_builder.h"
#include "gui/palette.h"
#include "gui/qt_services.h"
#include "gui/tray_view.h"
#include "platform/forms/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <set>

namespace gui {

namespace {

using forms::ComponentKind;
using forms::Property;

constexpr int kMargin = 8;
constexpr int kGap = 6;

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

// The size a control without bounds gets in the flowing layout.
QSize natural_size(const ControlView& view, int available_width)
{
    const QSize hint = view.widget()->sizeHint();
    switch (view.control().kind()) {
    case ComponentKind::Edit:
    case ComponentKind::MaskEdit:
    case ComponentKind::ComboBox: return {std::max(200, hint.width()), std::max(30, hint.height())};
    case ComponentKind::Button: return {std::max(110, hint.width() + 16), std::max(32, hint.height())};
    case ComponentKind::Label: return {std::max(16, hint.width()), std::max(22, hint.height())};
    case ComponentKind::Memo:
    case ComponentKind::ListBox:
    case ComponentKind::CheckListBox: return {std::max(200, available_width / 2), 120};
    case ComponentKind::DBGrid:
    case ComponentKind::StringGrid: return {available_width, 220};
    default: return hint.isValid() ? hint.expandedTo({16, 16}) : QSize(100, 24);
    }
}

bool has_size(const forms::Control& c) { return c.bounds().width > 0 && c.bounds().height > 0; }

// Kinds that grow downwards with their content, so that a height of their own counts.
bool is_tall(ComponentKind kind)
{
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

bool has_fill(const forms::Arrangement& a)
{
    if (a.fills()) return true;
    return std::any_of(a.items().begin(), a.items().end(), [](const forms::Arrangement& i) { return has_fill(i); });
}

bool is_field(ComponentKind kind)
{
    return kind == ComponentKind::Edit || kind == ComponentKind::MaskEdit || kind == ComponentKind::ComboBox;
}

// The visible children of a container that flow (no size of their own).
std::vector<forms::Control*> flowing(const forms::Container& container)
{
    std::vector<forms::Control*> out;
    for (forms::Control* c : container.children())
        if (c->visible() && c->kind() != ComponentKind::TabSheet && c->kind() != ComponentKind::StatusBar &&
            !has_size(*c))
            out.push_back(c);
    return out;
}

bool all_of_kind(const forms::Container& container, ComponentKind kind)
{
    const auto children = flowing(container);
    return !children.empty() &&
           std::all_of(children.begin(), children.end(), [&](const forms::Control* c) { return c->kind() == kind; });
}

// A box of buttons only: a ribbon group, its buttons in columns.
bool is_button_group(const forms::Control& control)
{
    auto* inner = dynamic_cast<const forms::Container*>(&control);
    auto* page = dynamic_cast<const forms::Control*>(&control.parent());
    return inner && control.kind() == ComponentKind::GroupBox && page && page->kind() == ComponentKind::TabSheet &&
           all_of_kind(*inner, ComponentKind::Button);
}

// A box of captions only: it frames the fields of its parent, one caption beside each.
bool is_caption_box(const forms::Control& control)
{
    auto* inner = dynamic_cast<const forms::Container*>(&control);
    return inner && control.kind() == ComponentKind::GroupBox && all_of_kind(*inner, ComponentKind::Label);
}

// Controls of one family sit side by side in a row: a caption and its field, buttons
// together, ribbon groups together.
bool joins_row(ComponentKind previous, const forms::Control& control)
{
    if (previous == ComponentKind::Label) return control.kind() != ComponentKind::Label;
    if (previous == ComponentKind::Button) return control.kind() == ComponentKind::Button;
    if (previous == ComponentKind::CheckBox || previous == ComponentKind::RadioButton)
        return control.kind() == ComponentKind::CheckBox || control.kind() == ComponentKind::RadioButton;
    if (previous == ComponentKind::GroupBox) return is_button_group(control);
    return false;
}

constexpr int kRibbonRows = 3;
constexpr int kRibbonButtonHeight = 26;

// Where the children of a container widget start below its frame and title.
int top_inset(QWidget* client)
{
    if (auto* box = qobject_cast<QGroupBox*>(client))
        return box->title().isEmpty() ? kMargin : box->fontMetrics().height() + kGap;
    return kMargin;
}

}  // namespace

FormWindow::FormWindow(QtServices& services, forms::Form& form)
    : QWidget(nullptr, Qt::Window), m_services(services), m_form(form), m_base_font(QApplication::font())
{
    setObjectName(qstr(form.name()));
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

    m_building = true;
    build(form, m_client);
    for (forms::Component* c : form.components())
        if (c->kind() == ComponentKind::TrayIcon)
            m_trays.push_back(std::make_unique<TrayView>(*this, static_cast<forms::TrayIcon&>(*c)));
    m_building = false;
    install_layouts();

    watch(this);
    m_observer = form.subscribe_all([this](const forms::Component& c, Property p) { model_changed(c, p); });
    for (const auto& view : m_views) view->sync(Property::Visible);
    for (const auto& tray : m_trays) tray->sync(Property::Visible);
    for (Property p : {Property::Caption, Property::Color, Property::Font, Property::BidiMode})
        sync_form(p);
    rebuild_menu_bar();
    resize(std::max(120, form.width()), std::max(80, form.height()));
    relayout();
}

FormWindow::~FormWindow()
{
    m_form.unsubscribe_all(m_observer);
    if (m_modal_loop) m_modal_loop->quit();
}

void FormWindow::build(forms::Container& container, QWidget* parent)
{
    for (forms::Control* control : container.children()) {
        auto view = make_view(*this, *control, parent);
        ControlView* raw = view.get();
        m_by_component[control] = raw;
        m_views.push_back(std::move(view));
        watch(raw->widget());
        if (auto inner = dynamic_cast<forms::Container*>(control)) {
            if (QWidget* client = raw->client()) build(*inner, client);
        }
    }
}

void FormWindow::watch(QWidget* widget)
{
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
    for (QObject* o = object; o && o != this; o = o->parent()) {
        for (const auto& view : m_views)
            if (view->widget() == o) return view.get();
    }
    return nullptr;
}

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
        const bool shown = isVisible();
        setWindowFlags(flags);
        if (shown) QWidget::show();
    }
}

void FormWindow::apply_outline()
{
    const auto& region = m_form.region();
    if (region.empty()) {
        clearMask();
    } else {
        QPolygon polygon;
        for (const auto& p : region) polygon << QPoint(p.x, p.y);
        setMask(QRegion(polygon));
    }
    setWindowOpacity(m_form.alpha_blend() ? m_form.alpha_blend_value() / 255.0 : 1.0);
}

void FormWindow::present()
{
    apply_flags();
    apply_outline();
    if (m_owner) {
        winId();
        m_owner->winId();
        windowHandle()->setTransientParent(m_owner->windowHandle());
    } else if (windowHandle()) {
        windowHandle()->setTransientParent(nullptr);
    }
    if (is_arranged(m_form)) {
        if (m_form.window_state() == forms::WindowState::Normal && !m_placed) place_first_time();
    } else if (m_form.window_state() == forms::WindowState::Normal) {
        resize(std::max(120, m_form.width()), std::max(80, m_form.height()));
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
        if (m_form.position() == forms::Position::Designed) move(m_form.left(), m_form.top());
        else move(area.center() - QPoint(width() / 2, height() / 2));
    }
    switch (m_form.window_state()) {
    case forms::WindowState::Maximized: showMaximized(); break;
    case forms::WindowState::Minimized: showMinimized(); break;
    case forms::WindowState::Normal: showNormal(); break;
    }
    relayout();
    raise();
    activateWindow();
    focus_active_control();
}

void FormWindow::conceal()
{
    m_concealing = true;
    hide();
    m_concealing = false;
    if (m_modal_loop) m_modal_loop->quit();
}

// ---- layout ----

bool FormWindow::is_arranged(const forms::Container& container) const { return container.arrangement() != nullptr; }

void FormWindow::install_layouts()
{
    auto install = [this](const forms::Container& container, QWidget* client) {
        QLayout* layout = make_layout(*container.arrangement());
        const int top = qobject_cast<QGroupBox*>(client) ? top_inset(client) : kMargin;
        layout->setContentsMargins(kMargin, top, kMargin, kMargin);
        client->setLayout(layout);
    };
    if (is_arranged(m_form)) install(m_form, m_client);
    for (const auto& view : m_views)
        if (auto* inner = dynamic_cast<forms::Container*>(&view->control()); inner && is_arranged(*inner) && view->client())
            install(*inner, view->client());
}

QWidget* FormWindow::arranged_widget(const forms::Arrangement& item)
{
    ControlView* view = item.control() ? view_of(*item.control()) : nullptr;
    if (!view) return nullptr;
    QWidget* widget = view->widget();
    const forms::Control& control = view->control();
    // The window's own sizes are the least a control gets; the layout may give it more.
    if (control.width() > 0) widget->setMinimumWidth(control.width());
    if (control.height() > 0 && is_tall(control.kind())) widget->setMinimumHeight(control.height());
    if (item.fills()) widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return widget;
}

void FormWindow::add_to(QBoxLayout& box, const forms::Arrangement& item)
{
    using Kind = forms::Arrangement::Kind;
    switch (item.kind()) {
    case Kind::Control:
        if (QWidget* widget = arranged_widget(item)) box.addWidget(widget, item.fills() ? 1 : 0);
        break;
    case Kind::Stretch: box.addStretch(1); break;
    default: box.addLayout(make_layout(item), has_fill(item) ? 1 : 0); break;
    }
}

QLayout* FormWindow::make_layout(const forms::Arrangement& arrangement)
{
    using Kind = forms::Arrangement::Kind;
    if (arrangement.kind() == Kind::Fields) {
        // Right to left, column 0 stands on the right: each caption on the right of its field.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(kGap);
        grid->setVerticalSpacing(kGap);
        const int per_row = arrangement.per_row();
        const auto& items = arrangement.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int row = static_cast<int>(i) / per_row;
            const int column = static_cast<int>(i) % per_row * 2;
            if (forms::Control* caption = arrangement.captions()[i])
                if (QWidget* widget = arranged_widget(forms::Arrangement(*caption))) grid->addWidget(widget, row, column);
            if (items[i].kind() == Kind::Control) {
                if (QWidget* widget = arranged_widget(items[i])) grid->addWidget(widget, row, column + 1);
            } else {
                grid->addLayout(make_layout(items[i]), row, column + 1);
            }
        }
        for (int pair = 0; pair < per_row; ++pair) grid->setColumnStretch(pair * 2 + 1, 1);
        // Room between one field and the next pair's caption.
        if (per_row > 1) grid->setHorizontalSpacing(2 * kGap);
        return grid;
    }
    auto* box = new QBoxLayout(arrangement.kind() == Kind::Column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(kGap);
    if (arrangement.kind() == Kind::Buttons) box->addStretch(1);
    if (arrangement.kind() == Kind::Control || arrangement.kind() == Kind::Stretch) add_to(*box, arrangement);
    for (const auto& item : arrangement.items()) add_to(*box, item);
    return box;
}

void FormWindow::place_loose(const forms::Container& container, QWidget* client)
{
    // A control that the arrangement leaves out stands where the window puts it, over the
    // arranged ones (a glyph on the ribbon's edge): a left reckoned from the far edge is
    // mirrored right to left, as the flowing layout does.
    const auto arranged = container.arrangement()->controls();
    for (forms::Control* control : container.children()) {
        if (!control->visible() || std::find(arranged.begin(), arranged.end(), control) != arranged.end()) continue;
        ControlView* view = view_of(*control);
        if (!view || view->docked()) continue;
        const auto& b = control->bounds();
        const QSize size = has_size(*control) ? QSize(b.width, b.height) : view->widget()->sizeHint();
        int left = b.left;
        if (client->layoutDirection() == Qt::RightToLeft) left = client->width() - left - size.width();
        view->widget()->setGeometry(std::clamp(left, 0, std::max(0, client->width() - size.width())), b.top,
                                    size.width(), size.height());
        view->widget()->raise();
    }
}

void FormWindow::relayout()
{
    if (m_building) return;
    if (!is_arranged(m_form)) {
        arrange(m_form, m_client, m_client->width());
        return;
    }
    place_loose(m_form, m_client);
    // Inside an arranged window a container without an arrangement of its own places its
    // children at their bounds; the tab sheets of a page control go with it.
    for (const auto& view : m_views) {
        auto* inner = dynamic_cast<forms::Container*>(&view->control());
        if (inner && view->client() && is_arranged(*inner)) place_loose(*inner, view->client());
        if (!inner || !view->client() || is_arranged(*inner) || view->control().kind() == ComponentKind::TabSheet) continue;
        if (is_arranged(view->control().parent())) arrange_inside(*inner, *view);
    }
}

void FormWindow::place_first_time()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    if (layout()) layout()->activate();
    QSize size = sizeHint();
    if (m_form.size_given()) size = size.expandedTo(QSize(m_form.width(), m_form.height()));
    size = size.boundedTo(area.size());
    resize(size);
    const QRect over = m_owner && m_owner->isVisible() ? m_owner->geometry() : area;
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    move(at);
    m_placed = true;
}

int FormWindow::arrange(forms::Container& container, QWidget* client, int width)
{
    int bottom = client->height();
    int content_bottom = 0;
    const int top = top_inset(client);
    const int available = std::max(100, width - 2 * kMargin);

    // A caption box frames the fields of its container: each of its captions takes the
    // next field that has no place of its own.
    std::map<const forms::Control*, forms::Control*> field_of_caption;
    std::set<const forms::Control*> framed;
    {
        std::vector<forms::Control*> fields;
        for (forms::Control* c : flowing(container))
            if (is_field(c->kind())) fields.push_back(c);
        std::size_t next = 0;
        for (forms::Control* c : flowing(container)) {
            if (!is_caption_box(*c)) continue;
            for (forms::Control* caption : flowing(dynamic_cast<forms::Container&>(*c))) {
                if (next >= fields.size()) break;
                field_of_caption[caption] = fields[next];
                framed.insert(fields[next++]);
            }
        }
    }

    int y = top;
    int row_x = width - kMargin;   // the next free place on the current row, right to left
    int row_height = 0;
    bool row_open = false;
    ComponentKind previous = ComponentKind::Label;

    for (forms::Control* control : container.children()) {
        ControlView* view = view_of(*control);
        if (!view || !control->visible()) continue;
        const auto kind = control->kind();
        if (kind == ComponentKind::TabSheet) continue;   // the tab widget places its pages
        QWidget* widget = view->widget();
        if (kind == ComponentKind::StatusBar) {
            // Docked along the bottom across the whole width.
            const int h = control->height() > 0 ? std::max(control->height(), 26) : 28;
            bottom -= h;
            widget->setGeometry(0, bottom, width, h);
            continue;
        }
        const auto& b = control->bounds();
        if (has_size(*control)) {
            widget->setGeometry(b.left, b.top, b.width, b.height);
            if (auto* inner = dynamic_cast<forms::Container*>(control); inner && view->client())
                arrange_inside(*inner, *view);
            content_bottom = std::max(content_bottom, b.top + b.height);
            continue;
        }
        if (b.left != 0 || b.top != 0) {
            // A place without a size. A left reckoned against a neighbour that only the
            // renderer sizes (so negative) counts from the far edge; right to left, the
            // place is mirrored, clear of the tabs and rows that start on the right.
            const QSize size = natural_size(*view, available);
            int left = b.left >= 0 ? b.left : width + b.left;
            if (client->layoutDirection() == Qt::RightToLeft) left = width - left - size.width();
            widget->setGeometry(std::clamp(left, 0, std::max(0, width - size.width())), b.top, size.width(), size.height());
            widget->raise();
            continue;
        }
        if (framed.count(control)) continue;   // placed with its caption

        QSize size;
        if (kind == ComponentKind::PageControl) {
            size = QSize(available, page_control_height(static_cast<forms::PageControl&>(*control), *view, available));
        } else if (is_button_group(*control)) {
            size = button_group_size(dynamic_cast<forms::Container&>(*control), *view);
        } else if (is_caption_box(*control)) {
            const auto captions = flowing(dynamic_cast<forms::Container&>(*control));
            size = QSize(available, top_inset(widget) + static_cast<int>(captions.size()) * (30 + kGap) + kMargin);
        } else if (auto* inner = dynamic_cast<forms::Container*>(control); inner && view->client() && is_arranged(*inner)) {
            size = widget->sizeHint();
        } else if (auto* inner = dynamic_cast<forms::Container*>(control); inner && view->client()) {
            widget->resize(available, widget->height());
            size = QSize(available, std::max(40, arrange(*inner, view->client(), available)));
        } else {
            size = natural_size(*view, available);
        }
        if (size.width() >= available) size.setWidth(available);
        const bool joins = row_open && joins_row(previous, *control) && row_x - size.width() >= kMargin;
        if (!joins && row_open) {
            y += row_height + kGap;
            row_x = width - kMargin;
            row_height = 0;
        }
        widget->setGeometry(row_x - size.width(), y, size.width(), size.height());
        row_x -= size.width() + kGap;
        row_height = std::max(row_height, size.height());
        row_open = true;
        previous = kind;
        content_bottom = std::max(content_bottom, y + size.height());

        if (is_caption_box(*control)) {
            // Each caption on the right of its row, its field beside it over the box.
            int caption_y = top_inset(widget);
            int inner_width = size.width();
            for (forms::Control* caption : flowing(dynamic_cast<forms::Container&>(*control))) {
                ControlView* caption_view = view_of(*caption);
                if (!caption_view) continue;
                const QSize cs = natural_size(*caption_view, inner_width);
                caption_view->widget()->setGeometry(inner_width - kMargin - cs.width(), caption_y, cs.width(), 30);
                auto it = field_of_caption.find(caption);
                if (it != field_of_caption.end()) {
                    if (ControlView* field = view_of(*it->second)) {
                        const int right = widget->x() + inner_width - 2 * kMargin - cs.width();
                        const int w = std::min(220, right - widget->x() - kMargin);
                        field->widget()->setGeometry(right - w, widget->y() + caption_y, w, 30);
                        field->widget()->raise();
                    }
                }
                caption_y += 30 + kGap;
            }
        } else if (auto* inner = dynamic_cast<forms::Container*>(control);
                   inner && view->client() && kind != ComponentKind::PageControl) {
            arrange_inside(*inner, *view);
        }
    }
    return content_bottom + kMargin;
}

void FormWindow::arrange_inside(forms::Container& container, ControlView& view)
{
    if (is_arranged(container)) return;
    if (view.control().kind() == ComponentKind::PageControl) {
        for (forms::Control* c : container.children())
            if (c->kind() == ComponentKind::TabSheet && !is_arranged(dynamic_cast<forms::Container&>(*c)))
                if (ControlView* sheet = view_of(*c))
                    arrange(dynamic_cast<forms::Container&>(*c), sheet->widget(), view.widget()->width() - 4);
        return;
    }
    if (is_button_group(view.control())) {
        place_button_group(container, view);
        return;
    }
    arrange(container, view.client(), view.client()->width());
}

QSize FormWindow::button_group_size(forms::Container& group, ControlView& view) const
{
    const auto buttons = flowing(group);
    int width = 0;
    for (std::size_t first = 0; first < buttons.size(); first += kRibbonRows) {
        int column = 0;
        for (std::size_t i = first; i < std::min(buttons.size(), first + kRibbonRows); ++i)
            if (ControlView* b = view_of(*buttons[i])) column = std::max(column, b->widget()->sizeHint().width() + 8);
        width += column + kGap;
    }
    auto* box = dynamic_cast<forms::GroupBox*>(&group);
    const int title = box ? view.widget()->fontMetrics().horizontalAdvance(qstr(box->caption())) : 0;
    return {std::max(width + 2 * kMargin - kGap, title + 4 * kMargin),
            top_inset(view.widget()) + kRibbonRows * kRibbonButtonHeight + (kRibbonRows - 1) * 2 + kMargin};
}

void FormWindow::place_button_group(forms::Container& group, ControlView& view)
{
    // Columns from the right, each of up to three buttons as wide as its widest.
    const auto buttons = flowing(group);
    int right = view.widget()->width() - kMargin;
    const int top = top_inset(view.widget());
    for (std::size_t first = 0; first < buttons.size(); first += kRibbonRows) {
        const std::size_t last = std::min(buttons.size(), first + kRibbonRows);
        int column = 0;
        for (std::size_t i = first; i < last; ++i)
            if (ControlView* b = view_of(*buttons[i])) column = std::max(column, b->widget()->sizeHint().width() + 8);
        int y = top;
        for (std::size_t i = first; i < last; ++i) {
            if (ControlView* b = view_of(*buttons[i])) b->widget()->setGeometry(right - column, y, column, kRibbonButtonHeight);
            y += kRibbonButtonHeight + 2;
        }
        right -= column + kGap;
    }
}

int FormWindow::page_control_height(forms::PageControl& pages, ControlView& view, int width)
{
    // As tall as its tallest page, so that no page's content is cut.
    auto* tabs = qobject_cast<QTabWidget*>(view.widget());
    const int bar = tabs ? tabs->tabBar()->sizeHint().height() : 30;
    int tallest = 60;
    for (forms::Control* c : pages.children())
        if (c->kind() == ComponentKind::TabSheet)
            if (ControlView* sheet = view_of(*c)) {
                auto& inner = dynamic_cast<forms::Container&>(*c);
                tallest = std::max(tallest, is_arranged(inner) ? sheet->widget()->sizeHint().height()
                                                               : arrange(inner, sheet->widget(), width - 4));
            }
    return bar + tallest + 6;
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
    // The outline follows the model's polygon, not the window's new size.
    apply_outline();
}

// ---- the model's changes ----

void FormWindow::model_changed(const forms::Component& component, Property property)
{
    if (&component == &m_form) {
        sync_form(property);
        return;
    }
    if (ControlView* view = view_of(component)) {
        view->sync(property);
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
    case Property::Caption: setWindowTitle(qstr(m_form.caption())); break;
    case Property::Color: {
        QPalette p = palette();
        p.setColor(QPalette::Window, to_qcolor(m_form.color(), QApplication::palette()));
        setPalette(p);
        setAutoFillBackground(true);
        break;
    }
    case Property::Font:
        m_base_font = to_qfont(m_form.font(), QApplication::font());
        setFont(m_base_font);
        for (const auto& view : m_views) view->sync(Property::Font);
        break;
    case Property::BidiMode:
        setLayoutDirection(m_form.bidi_mode() == forms::BidiMode::LeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
        break;
    case Property::AlphaBlend:
    case Property::AlphaBlendValue:
    case Property::Region: apply_outline(); break;
    case Property::BorderStyle:
    case Property::FormStyle: apply_flags(); break;
    case Property::WindowState:
        if (!isVisible()) break;
        if (m_form.window_state() == forms::WindowState::Maximized) showMaximized();
        else if (m_form.window_state() == forms::WindowState::Minimized) showMinimized();
        else showNormal();
        break;
    case Property::Bounds:
        if (is_arranged(m_form)) {
            if (m_form.window_state() == forms::WindowState::Normal)
                resize(sizeHint().expandedTo(QSize(m_form.width(), m_form.height())));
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

void FormWindow::focus_active_control()
{
    forms::Control* control = m_form.active_control();
    ControlView* view = control ? view_of(*control) : nullptr;
    if (!view) return;
    QWidget* target = view->focus_widget();
    if (target && target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::OtherFocusReason);
    else setFocus(Qt::OtherFocusReason);
}

void FormWindow::rebuild_menu_bar()
{
    if (m_building) return;
    forms::MainMenu* menu = m_form.menu();
    const bool shown = menu && menu->shown() && menu->item_count() > 0;
    m_menu_bar->setVisible(shown);
    if (shown) fill_menu_bar(*m_menu_bar, *menu, [this](const std::function<void()>& fn) { dispatch(fn); });
}

void FormWindow::show_popup(forms::PopupMenu& menu)
{
    if (m_open_popup) m_open_popup->close();
    auto* popup = new QMenu(this);
    popup->setObjectName(qstr(menu.name()));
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
    popup->popup(at.x == 0 && at.y == 0 ? QCursor::pos() : QPoint(at.x, at.y));
}

// ---- the user's input ----

void FormWindow::route_key(QKeyEvent& event)
{
    forms::Key key = to_model_key(event.key());
    forms::Shift shift = to_model_shift(event.modifiers());
    if (event.key() == Qt::Key_Backtab) shift.shift = true;
    dispatch([&] {
        if (m_form.key_down(key, shift)) return;
        if (auto ch = typed_character(event, key, shift)) {
            const QString text = qstr(*ch);
            if (text.size() <= 1 || (text.size() == 2 && text.at(0).isHighSurrogate())) m_form.key_press(*ch);
            else route_text(text);
        }
    });
}

void FormWindow::route_text(const QString& text)
{
    // Composed text arrives as one string: the model takes it a character at a time.
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        m_form.key_press(text.mid(i, n).toStdString());
        i += n - 1;
    }
}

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
        if (!e.commitString().isEmpty()) dispatch([&] { route_text(e.commitString()); });
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        ControlView* view = view_for_widget(watched);
        if (!view) return false;
        auto& e = static_cast<QMouseEvent&>(*event);
        forms::Control& control = view->control();
        const QPoint at = view->widget()->mapFromGlobal(e.globalPosition().toPoint());
        const auto button = to_model_button(e.button());
        const auto shift = to_model_shift(e.modifiers());
        if (event->type() == QEvent::MouseButtonPress) {
            dispatch([&] { control.mouse_down(button, shift, at.x(), at.y()); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const bool ends_dbl_click = m_dbl_clicked == &control;
            m_dbl_clicked = nullptr;
            dispatch([&] { control.mouse_up(button, shift, at.x(), at.y()); });
            if (!ends_dbl_click && button == forms::MouseButton::Left && view->clicks_by_mouse() &&
                view->widget()->rect().contains(at))
                dispatch([&] { control.user_click(); });
        } else {
            // The first press and release already clicked: the second press is the double
            // click alone, and its release clicks nothing.
            dispatch([&] { control.mouse_down(button, shift, at.x(), at.y()); });
            if (button == forms::MouseButton::Left && view->clicks_by_mouse()) {
                m_dbl_clicked = &control;
                dispatch([&] { control.user_dbl_click_after_click(); });
            }
        }
        return keeps_mouse(control.kind());
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) { route_key(*event); }

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    dispatch([&] { m_form.mouse_down(to_model_button(event->button()), to_model_shift(event->modifiers()), at.x(), at.y()); });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    dispatch([&] { m_form.mouse_up(to_model_button(event->button()), to_model_shift(event->modifiers()), at.x(), at.y()); });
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
    if (m_form.on_dbl_click) dispatch([&] { m_form.run_guarded([&] { m_form.on_dbl_click(); }); });
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (m_concealing || !m_form.visible()) {
        event->accept();
        return;
    }
    // The close box asks the model, which decides whether and how the window goes.
    event->ignore();
    dispatch([&] { m_form.close(); });
    if (&m_form == m_services.main_form() && !m_form.visible()) m_services.terminate();
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_form.visible())
        m_services.window_activated(*this);
}

}  // namespace gui
