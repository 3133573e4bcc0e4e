// Controls whose behaviour is their state: labels, frames, pictures, status bars.
#include "platform/forms/bevel.h"
#include "platform/forms/group_box.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/shape.h"
#include "platform/forms/status_bar.h"

#include <stdexcept>

namespace forms {

namespace {
// Stores value and returns whether it differed, so the setters below report a change only when
// there was one. Both parameters share T, so the argument must already have the member's own type:
// a std::string member takes a std::string, not a literal.
template <typename T>
bool assign(T& member, T value)
{
    if (member == value) return false;
    member = std::move(value);
    return true;
}
}  // namespace

Label::Label(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_tab_stop(false);
    set_color(clBtnFace);
}

void Label::set_caption(std::string caption)
{
    if (assign(m_caption, std::move(caption))) changed(Property::Caption);
}

void Label::set_alignment(Alignment a)
{
    if (assign(m_alignment, a)) changed(Property::Alignment);
}

void Label::set_transparent(bool on)
{
    // Reported as Color, so a listener for that property has to look at transparent() as well as
    // the colour.
    if (assign(m_transparent, on)) changed(Property::Color);
}

GroupBox::GroupBox(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_tab_stop(false);
    set_color(clBtnFace);
}

void GroupBox::set_caption(std::string caption)
{
    if (assign(m_caption, std::move(caption))) changed(Property::Caption);
}

Panel::Panel(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_tab_stop(false);
    set_color(clBtnFace);
}

void Panel::set_caption(std::string caption)
{
    if (assign(m_caption, std::move(caption))) changed(Property::Caption);
}

void Panel::set_bevel_outer(BevelKind b)
{
    // Goes out as Shape, the property Shape::set_shape also uses; a listener tells the two apart
    // by the control.
    if (assign(m_bevel_outer, b)) changed(Property::Shape);
}

Image::Image(Container& parent, std::string name) : Control(parent, std::move(name)) { set_tab_stop(false); }

void Image::set_picture(std::string name)
{
    if (assign(m_picture, std::move(name))) changed(Property::Picture);
}

void Image::set_stretch(bool on)
{
    // Shares Picture with set_picture, so a listener reads both the name and the stretch flag.
    if (assign(m_stretch, on)) changed(Property::Picture);
}

Bevel::Bevel(Container& parent, std::string name) : Control(parent, std::move(name)) { set_tab_stop(false); }

Shape::Shape(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_tab_stop(false);
    set_color(clWhite);
}

void Shape::set_shape(ShapeKind s)
{
    if (assign(m_shape, s)) changed(Property::Shape);
}

StatusBar::StatusBar(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_tab_stop(false);
    set_color(clBtnFace);
}

const StatusPanel& StatusBar::panel(int index) const
{
    // The size is cast to int so that -1 stays negative in the comparison instead of becoming a
    // huge unsigned number. With two panels, 0 and 1 pass and 2 throws.
    if (index < 0 || index >= static_cast<int>(m_panels.size()))
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return m_panels[static_cast<std::size_t>(index)];
}

void StatusBar::add_panel(int width, std::string text)
{
    // Alignment is left out and keeps its default, Left. Growing the vector may move the panels,
    // so a reference obtained from panel() must not be kept across this call.
    m_panels.push_back({std::move(text), width});
    changed(Property::Panels);
}

void StatusBar::set_panels(std::vector<StatusPanel> panels)
{
    // Replaced without comparing, so even an equal list reports a change.
    m_panels = std::move(panels);
    changed(Property::Panels);
}

void StatusBar::set_panel_text(int index, std::string text)
{
    // Called only for its range check: operator[] on the next line has none.
    panel(index);
    if (assign(m_panels[static_cast<std::size_t>(index)].text, std::move(text))) changed(Property::Panels);
}

void StatusBar::set_panel_width(int index, int width)
{
    panel(index);
    if (assign(m_panels[static_cast<std::size_t>(index)].width, width)) changed(Property::Panels);
}

void StatusBar::set_simple_panel(bool on)
{
    // The flag and the simple text report the same property.
    if (assign(m_simple_panel, on)) changed(Property::SimpleText);
}

void StatusBar::set_simple_text(std::string text)
{
    if (assign(m_simple_text, std::move(text))) changed(Property::SimpleText);
}

}  // namespace forms
