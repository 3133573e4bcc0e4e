/*
 * Runs a service timer exactly while the component is armed, enabled and has a positive interval.
 * Setters change the state and leave starting and stopping to update.
 */
#include "platform/forms/timer.h"

#include "platform/forms/form.h"

namespace forms {

Timer::Timer(Form& owner, std::string name) : Component(owner, std::move(name)) {}

Timer::~Timer()
{
    // The service's callback holds this, so it must be stopped before the object goes.
    if (m_id) owner().services().stop_timer(*m_id);
}

void Timer::set_enabled(bool on)
{
    if (m_enabled == on) return;
    m_enabled = on;
    changed(Property::Enabled);
    update();
}

void Timer::set_interval(int ms)
{
    if (m_interval == ms) return;
    m_interval = ms;
    changed(Property::Interval);
    // update starts nothing while an id exists, so the old timer is dropped first to pick up the
    // new interval.
    if (m_id) {
        owner().services().stop_timer(*m_id);
        m_id.reset();
    }
    update();
}

void Timer::update()
{
    const bool should_run = m_armed && m_enabled && m_interval > 0;
    if (should_run && !m_id) {
        m_id = owner().services().start_timer(m_interval, [this] { tick(); });
    } else if (!should_run && m_id) {
        owner().services().stop_timer(*m_id);
        m_id.reset();
    }
}

void Timer::tick()
{
    owner().run_guarded([this] {
        if (on_timer) on_timer();
    });
}

}  // namespace forms
