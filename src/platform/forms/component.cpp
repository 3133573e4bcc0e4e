/*
 * Ties a component to its form and spreads word of its changes: construction registers it with the
 * owner, destruction takes it off again, and a change reaches its own observers first, then the
 * form.
 */
#include "platform/forms/component.h"

#include "platform/forms/form.h"

#include <algorithm>

namespace forms {

Component::Component(Form& owner, std::string name) : m_owner(&owner), m_name(std::move(name))
{
    owner.register_component(*this);
}

Component::Component(std::string name) : m_owner(nullptr), m_name(std::move(name)) {}

Component::~Component()
{
    // A form is its own owner, and its derived part is already gone here, so it must not be
    // called.
    if (m_owner && static_cast<Component*>(m_owner) != this) m_owner->unregister_component(*this);
}

int Component::subscribe(Observer observer)
{
    int id = m_next_observer++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void Component::unsubscribe(int id)
{
    std::erase_if(m_observers, [id](const auto& o) { return o.first == id; });
}

void Component::changed(Property property)
{
    // A copy: an observer may unsubscribe while it is told.
    auto observers = m_observers;
    for (const auto& [id, observer] : observers) observer(*this, property);
    if (m_owner) m_owner->notify_all(*this, property);
}

}  // namespace forms
