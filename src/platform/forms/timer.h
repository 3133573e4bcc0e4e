#pragma once

#include "platform/forms/component.h"
#include "platform/ui/services.h"

#include <functional>
#include <optional>

namespace forms {

// Ticks every interval while enabled, on the services' clock. Like the platform's, it is
// enabled with 1000 ms unless set otherwise; it starts running once the form is created.
class Timer final : public Component {
public:
    Timer(Form& owner, std::string name);
    ~Timer() override;
    ComponentKind kind() const override { return ComponentKind::Timer; }

    bool enabled() const { return m_enabled; }
    void set_enabled(bool on);
    int interval() const { return m_interval; }
    void set_interval(int ms);   // restarts a running timer
    bool running() const { return m_id.has_value(); }

    std::function<void()> on_timer;

private:
    friend class Form;
    void update();   // starts or stops the services' timer to match the state
    void tick();
    bool m_enabled = true;
    int m_interval = 1000;
    bool m_armed = false;   // the form has been created
    std::optional<ui::TimerId> m_id;
};

}  // namespace forms
