#pragma once

#include "platform/ui/services.h"
#include "platform/ui/unexpected_prompt.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The tests' front end: records everything shown and answers from a script.
class ScriptedServices final : public Services {
public:
    struct Message {
        MessageKind kind;
        std::string caption;
        std::string text;
        Buttons buttons;
        ModalResult answer;
    };
    enum class FormEvent { Show, Hide, ShowModal, EndModal };
    struct FormRecord {
        FormEvent event;
        std::string name;
        ModalResult result = ModalResult::None;   // of EndModal
    };
    enum class DialogKind { Open, OpenFiles, Save, Input };
    struct DialogRecord {
        DialogKind kind;
        FileDialog file;          // open and save
        std::string caption;      // input
        std::string prompt;
        std::string value;
        std::optional<std::string> answer;   // the first file of several
        std::vector<std::string> files;      // every file chosen in an open dialog
    };
    struct DesktopRecord {
        DesktopRequest request;
        std::string argument;
    };
    using ModalScript = std::function<ModalResult(forms::Form&)>;

    ScriptedServices();
    ~ScriptedServices() override;

    // The script.
    // The answer to the next confirmation (any box with more than an OK button).
    void answer_next(ModalResult answer);
    // What to do when the named form is shown modally: the script may act on the form
    // (type, click, press keys); when it returns and the form is still open, the form is
    // given the returned modal result. Scripts for one form run in the order given;
    // a repeating script stays for every later showing.
    void on_modal(std::string form_name, ModalScript script, bool repeat = false);
    void close_modal_with(std::string form_name, ModalResult result, bool repeat = false);
    // The next open dialog's answer: one file, or nothing (cancelled). A dialog that
    // takes several files gets the one as a list.
    void answer_open(std::optional<std::string> path);
    // The next open dialog's answer as several files; an empty list cancels it. A dialog
    // of one file refuses more than one.
    void answer_open_files(std::vector<std::string> paths);
    void answer_save(std::optional<std::string> path);
    void answer_input(std::optional<std::string> value);
    // Nothing scripted left over (answers, modal scripts, dialog answers).
    bool script_done() const;

    // The record.
    const std::vector<Message>& messages() const { return m_messages; }
    const Message& last_message() const;   // std::logic_error when none
    std::vector<std::string> message_texts() const;
    const std::vector<std::string>& errors() const { return m_errors; }
    // The error boxes shown so far, taken off the record: a test that expects one says so
    // by taking it.
    std::vector<std::string> take_errors();
    const std::vector<FormRecord>& form_log() const { return m_form_log; }
    // Names of the forms shown (modally or not), in order.
    std::vector<std::string> shown_forms() const;
    const std::vector<DialogRecord>& dialogs() const { return m_dialogs; }
    const std::vector<DesktopRecord>& desktop_requests() const { return m_desktop; }
    forms::Form* active_form() const { return m_active; }
    // Forgets what was shown so far, except the error boxes: take_errors alone takes those.
    void clear_record();

    // The manual clock: timers fire only in advance(), in the order they fall due.
    void set_now(std::chrono::system_clock::time_point t);
    void advance(std::chrono::milliseconds ms);
    void advance(int ms) { advance(std::chrono::milliseconds(ms)); }
    int running_timers() const { return static_cast<int>(m_timers.size()); }
    void set_screen_size(int width, int height) { m_screen = {width, height}; }

    // Services.
    ModalResult show_modal(forms::Form& form) override;
    void show(forms::Form& form) override;
    void hide(forms::Form& form) override;
    ModalResult message_box(const std::string& text, const std::string& caption, MessageKind kind,
                            Buttons buttons) override;
    void show_exception(const std::exception& error) override;
    std::optional<std::string> open_dialog(const FileDialog& dialog) override;
    std::vector<std::string> open_files_dialog(const FileDialog& dialog) override;
    std::optional<std::string> save_dialog(const FileDialog& dialog) override;
    std::optional<std::string> input_box(const std::string& caption, const std::string& prompt,
                                         const std::string& value) override;
    void desktop(DesktopRequest request, const std::string& argument = {}) override;
    std::pair<int, int> screen_size() const override { return m_screen; }
    std::chrono::system_clock::time_point now() const override { return m_now; }
    TimerId start_timer(int interval_ms, std::function<void()> tick) override;
    void stop_timer(TimerId id) override;
    void terminate() override { m_terminated = true; }
    bool terminated() const override { return m_terminated; }
    void set_application_title(const std::string& title) override { m_application_title = title; }
    const std::string& application_title() const { return m_application_title; }

private:
    struct ScriptEntry {
        ModalScript script;
        bool repeat = false;
    };
    struct TimerEntry {
        int interval_ms;
        std::chrono::system_clock::time_point due;
        std::function<void()> tick;
    };
    std::optional<std::string> next_dialog_answer(std::deque<std::optional<std::string>>& queue,
                                                  const std::string& what);
    void make_active(forms::Form* form);

    std::deque<ModalResult> m_answers;
    std::map<std::string, std::deque<ScriptEntry>> m_modal_scripts;
    std::vector<std::string> next_open_answer(const FileDialog& dialog);
    std::deque<std::vector<std::string>> m_open_answers;   // an empty list: cancelled
    std::deque<std::optional<std::string>> m_save_answers;
    std::deque<std::optional<std::string>> m_input_answers;

    std::vector<Message> m_messages;
    std::vector<std::string> m_errors;
    std::vector<FormRecord> m_form_log;
    std::vector<DialogRecord> m_dialogs;
    std::vector<DesktopRecord> m_desktop;
    forms::Form* m_active = nullptr;
    std::vector<forms::Form*> m_modal_stack;
    std::string m_application_title;

    std::chrono::system_clock::time_point m_now;
    std::map<std::uint64_t, TimerEntry> m_timers;
    std::uint64_t m_next_timer = 1;
    std::pair<int, int> m_screen{1366, 768};
    bool m_terminated = false;
};

}  // namespace ui
