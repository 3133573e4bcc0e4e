#pragma once

#include "platform/ui/services.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QEventLoop;
class QTimer;

namespace gui {

class FormWindow;

// The services over Qt: forms shown as desktop windows, modal showing in a nested event
// loop (so code after a modal show keeps its blocking meaning), message boxes and dialogs
// in Persian, timers on QTimer, the desktop's requests handed to the desktop.
class QtServices final : public QObject, public ui::Services {
    Q_OBJECT
public:
    using DesktopHandler = std::function<void(ui::DesktopRequest, const std::string&)>;

    // desktop: where the desktop requests go; the real desktop unless a test records them.
    explicit QtServices(DesktopHandler desktop = {});
    ~QtServices() override;

    // Builds the window of a form ahead of its first showing (tray icons and menus then
    // follow the model from the start). Showing a form builds it too.
    FormWindow& attach(forms::Form& form);
    FormWindow* window_of(const forms::Form& form) const;
    // Closing this form's window by its close box ends the program.
    void set_main_form(forms::Form* form) { m_main_form = form; }
    forms::Form* main_form() const { return m_main_form; }
    // Drops every window; call it while the forms still exist.
    void discard_windows();
    // A window of ours became the active one: the model's forms follow.
    void window_activated(FormWindow& window);
    int running_timers() const { return static_cast<int>(m_timers.size()); }

    ui::ModalResult show_modal(forms::Form& form) override;
    void show(forms::Form& form) override;
    void hide(forms::Form& form) override;
    void forget(forms::Form& form) override;
    ui::ModalResult message_box(const std::string& text, const std::string& caption, ui::MessageKind kind,
                                ui::Buttons buttons) override;
    void show_exception(const std::exception& error) override;
    std::optional<std::string> open_dialog(const ui::FileDialog& dialog) override;
    std::vector<std::string> open_files_dialog(const ui::FileDialog& dialog) override;
    std::optional<std::string> save_dialog(const ui::FileDialog& dialog) override;
    std::optional<std::string> input_box(const std::string& caption, const std::string& prompt,
                                         const std::string& value) override;
    void desktop(ui::DesktopRequest request, const std::string& argument = {}) override;
    std::pair<int, int> screen_size() const override;
    std::chrono::system_clock::time_point now() const override;
    ui::TimerId start_timer(int interval_ms, std::function<void()> tick) override;
    void stop_timer(ui::TimerId id) override;
    void terminate() override;
    bool terminated() const override { return m_terminated; }
    void set_application_title(const std::string& title) override;
    const std::string& application_title() const { return m_application_title; }

private:
    enum class FileMode { Open, OpenSeveral, Save };
    // The files the user chose; none when the dialog was cancelled.
    std::vector<std::string> file_dialog(const ui::FileDialog& dialog, FileMode mode);
    // The window a new one opens over: the active one while it shows, else the main one.
    FormWindow* owner_window() const;

    DesktopHandler m_desktop;
    std::map<const forms::Form*, std::unique_ptr<FormWindow>> m_windows;
    std::map<std::uint64_t, QTimer*> m_timers;
    std::uint64_t m_next_timer = 1;
    std::vector<QEventLoop*> m_loops;
    forms::Form* m_main_form = nullptr;
    FormWindow* m_active = nullptr;
    bool m_terminated = false;
    std::string m_application_title;
};

}  // namespace gui
