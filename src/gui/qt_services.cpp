/*
 * Carries out the form model's requests for windows, dialogs and timers on Qt. Each form gets one
 * window, built on first use and kept in a map by the form's address until it is forgotten or all
 * are discarded. The active window pointer is shared by showing, hiding and activation, so each
 * path that removes a window also clears it. Modal calls block in nested event loops held on a
 * stack, which lets terminate end them all. Dialogs are built for a single call and turn a
 * cancelled choice into an empty result or a cancelling answer.
 */
#include "gui/qt_services.h"

#include "gui/desktop.h"
#include "gui/form_window.h"
#include "gui/palette.h"
#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace gui {

namespace {

// The captions of the answers, in Persian.
const QString kOk = QStringLiteral("تأیید");
const QString kCancel = QStringLiteral("انصراف");
const QString kYes = QStringLiteral("بله");
const QString kNo = QStringLiteral("خیر");
const QString kAbort = QStringLiteral("لغو");
const QString kRetry = QStringLiteral("تلاش دوباره");
const QString kIgnore = QStringLiteral("نادیده گرفتن");
const QString kErrorCaption = QStringLiteral("خطا");
const QString kOpen = QStringLiteral("باز کردن");
const QString kSave = QStringLiteral("ذخیره");
const QString kFileName = QStringLiteral("نام پرونده:");
const QString kFileType = QStringLiteral("نوع پرونده:");
const QString kLookIn = QStringLiteral("پوشه:");

QMessageBox::Icon to_qicon(ui::MessageKind kind)
{
    switch (kind) {
    case ui::MessageKind::Error: return QMessageBox::Critical;
    case ui::MessageKind::Warning: return QMessageBox::Warning;
    case ui::MessageKind::Information: return QMessageBox::Information;
    case ui::MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Builds the form QFileDialog parses, with the patterns in brackets: caption Text with *.txt and
// *.csv becomes "Text (*.txt *.csv)".
QString filter_text(const ui::FileFilter& filter)
{
    QStringList patterns;
    for (const auto& p : filter.patterns) patterns << qstr(p);
    return qstr(filter.caption) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

// A cancelled dialog yields an empty list, which becomes nullopt here.
std::optional<std::string> first_of(const std::vector<std::string>& files)
{
    if (files.empty()) return std::nullopt;
    return files.front();
}

}  // namespace

// An empty handler is replaced by the real desktop, so desktop() can call m_desktop without a
// check.
QtServices::QtServices(DesktopHandler desktop) : m_desktop(desktop ? std::move(desktop) : DesktopHandler(ask_desktop)) {}

QtServices::~QtServices()
{
    // The timers are also children of this object. Deleting them here detaches them from it, so
    // they are not deleted twice, and no tick can run while the other members go.
    for (auto& [id, timer] : m_timers) delete timer;
    m_timers.clear();
}

FormWindow& QtServices::attach(forms::Form& form)
{
    // Calling this again for the same form returns the same window. The key is the form's address,
    // so forget has to run before the form is destroyed, or a later form at that address would
    // find the old window.
    auto it = m_windows.find(&form);
    if (it != m_windows.end()) return *it->second;
    return *m_windows.emplace(&form, std::make_unique<FormWindow>(*this, form)).first->second;
}

FormWindow* QtServices::window_of(const forms::Form& form) const
{
    auto it = m_windows.find(&form);
    return it == m_windows.end() ? nullptr : it->second.get();
}

void QtServices::discard_windows()
{
    // The pointer refers into the map, so it is cleared before the windows are destroyed.
    m_active = nullptr;
    m_windows.clear();
}

void QtServices::window_activated(FormWindow& window)
{
    // A repeated notice for the active window is dropped, so a form does not get activate twice in
    // a row. m_active is changed before the handlers run, so a nested notice for the same window
    // also stops here. The old form is deactivated before the new one is activated.
    if (m_active == &window) return;
    FormWindow* old = m_active;
    m_active = &window;
    if (old) old->dispatch([&] { old->form().deactivate(); });
    window.dispatch([&] { window.form().activate(); });
}

void QtServices::forget(forms::Form& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end()) return;
    if (m_active == it->second.get()) m_active = nullptr;
    m_windows.erase(it);
}

FormWindow* QtServices::owner_window() const
{
    // A hidden window cannot serve as owner. With neither the active nor the main window showing,
    // the result is null and the new window has no owner.
    if (m_active && m_active->isVisible()) return m_active;
    FormWindow* main = m_main_form ? window_of(*m_main_form) : nullptr;
    return main && main->isVisible() ? main : nullptr;
}

ui::ModalResult QtServices::show_modal(forms::Form& form)
{
    FormWindow& window = attach(form);
    // Remembered before present, which may make the new window active and so change m_active.
    FormWindow* previous = m_active;
    // Modal to the window it opens over, as on the platform: a window opened modeless from
    // it, or from any other window, still takes the user's input.
    FormWindow* owner = owner_window();
    // Qt's window modality blocks the owner and the windows above it in the parent chain, so the
    // owner must be set before the window appears.
    window.set_owner(owner);
    window.setWindowModality(Qt::WindowModal);
    window.present();
    QEventLoop loop;
    // Registered before exec so that terminate can reach this loop. Modal calls nest and return
    // innermost first, so pop_back below removes this same entry.
    m_loops.push_back(&loop);
    window.set_modal_loop(&loop);
    // The form may already have been hidden, or the program terminated, while the window was being
    // presented. A quit sent before exec is lost, so entering the loop then would block with
    // nothing left to end it.
    if (form.visible() && !m_terminated) loop.exec();
    window.set_modal_loop(nullptr);
    m_loops.pop_back();
    window.setWindowModality(Qt::NonModal);
    window.set_owner(nullptr);
    // The loop can end with the window still on screen, for instance through terminate.
    if (window.isVisible()) window.conceal();
    // The window below takes the keyboard back, as on the platform.
    if (previous && previous->form().visible()) {
        previous->activateWindow();
        // activateWindow is just a request to the desktop, so the model is told at once. If Qt
        // reports the activation later, window_activated sees the same window and does nothing.
        window_activated(*previous);
    }
    return form.modal_result();
}

void QtServices::set_application_title(const std::string& title)
{
    // Not the toolkit's display name: that one is appended to every window's title and cuts
    // a small dialog's own. The name stands where a window has no caption of its own.
    m_application_title = title;
    for (auto& entry : m_windows) entry.second->show_title();
}

void QtServices::show(forms::Form& form)
{
    FormWindow& window = attach(form);
    // A window already on screen keeps its owner. It may itself be the active window, and
    // owner_window would then return it as its own owner.
    if (!window.isVisible()) window.set_owner(owner_window());
    window.present();
}

void QtServices::hide(forms::Form& form)
{
    if (FormWindow* window = window_of(form)) {
        // Clearing the pointer makes the next showing count as a fresh activation, so the form's
        // activate runs again.
        if (m_active == window) m_active = nullptr;
        window->conceal();
    }
}

ui::ModalResult QtServices::message_box(const std::string& text, const std::string& caption, ui::MessageKind kind,
                                        ui::Buttons buttons)
{
    QMessageBox box(to_qicon(kind), qstr(caption), qstr(text), QMessageBox::NoButton, QApplication::activeWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    // Plain text keeps characters such as < in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, ui::ModalResult> results;
    auto add = [&](const QString& label, QMessageBox::ButtonRole role, ui::ModalResult result) {
        QPushButton* button = box.addButton(label, role);
        // The object name is the number of the answer, so a button can be found without its
        // Persian caption.
        button->setObjectName(QString::number(static_cast<int>(result)));
        results[button] = result;
        return button;
    };
    // The answer for a box closed without one of its buttons. Cancel fits the two sets that have a
    // Cancel button, and the other sets replace it with an answer they do offer.
    ui::ModalResult on_escape = ui::ModalResult::Cancel;
    switch (buttons) {
    case ui::Buttons::Ok:
        box.setDefaultButton(add(kOk, QMessageBox::AcceptRole, ui::ModalResult::Ok));
        on_escape = ui::ModalResult::Ok;
        break;
    case ui::Buttons::OkCancel:
        box.setDefaultButton(add(kOk, QMessageBox::AcceptRole, ui::ModalResult::Ok));
        add(kCancel, QMessageBox::RejectRole, ui::ModalResult::Cancel);
        break;
    case ui::Buttons::YesNo:
        box.setDefaultButton(add(kYes, QMessageBox::YesRole, ui::ModalResult::Yes));
        add(kNo, QMessageBox::NoRole, ui::ModalResult::No);
        on_escape = ui::ModalResult::No;
        break;
    case ui::Buttons::YesNoCancel:
        box.setDefaultButton(add(kYes, QMessageBox::YesRole, ui::ModalResult::Yes));
        add(kNo, QMessageBox::NoRole, ui::ModalResult::No);
        add(kCancel, QMessageBox::RejectRole, ui::ModalResult::Cancel);
        break;
    case ui::Buttons::AbortRetryIgnore:
        box.setDefaultButton(add(kAbort, QMessageBox::RejectRole, ui::ModalResult::Abort));
        add(kRetry, QMessageBox::AcceptRole, ui::ModalResult::Retry);
        add(kIgnore, QMessageBox::AcceptRole, ui::ModalResult::Ignore);
        on_escape = ui::ModalResult::Abort;
        break;
    }
    box.exec();
    // clickedButton may be null or not in the map; a Yes/No box then answers No.
    auto it = results.find(box.clickedButton());
    return it == results.end() ? on_escape : it->second;
}

void QtServices::show_exception(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, kErrorCaption, QString::fromUtf8(error.what()), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.setTextFormat(Qt::PlainText);
    box.addButton(kOk, QMessageBox::AcceptRole);
    box.exec();
}

std::vector<std::string> QtServices::file_dialog(const ui::FileDialog& dialog, FileMode mode)
{
    // Saving accepts a name that does not exist yet, while both opening modes require existing
    // files.
    const bool save = mode == FileMode::Save;
    QFileDialog box(QApplication::activeWindow(), qstr(dialog.title), qstr(dialog.initial_dir));
    // Qt's own dialog: the same Persian captions on every desktop.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile
                         : mode == FileMode::OpenSeveral ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& f : dialog.filters) filters << filter_text(f);
    if (!filters.isEmpty()) box.setNameFilters(filters);
    // Qt adds this suffix to a name typed without one: report with txt becomes report.txt.
    if (!dialog.default_ext.empty()) box.setDefaultSuffix(qstr(dialog.default_ext));
    if (!dialog.file_name.empty()) box.selectFile(qstr(dialog.file_name));
    box.setLabelText(QFileDialog::Accept, save ? kSave : kOpen);
    box.setLabelText(QFileDialog::Reject, kCancel);
    box.setLabelText(QFileDialog::FileName, kFileName);
    box.setLabelText(QFileDialog::FileType, kFileType);
    box.setLabelText(QFileDialog::LookIn, kLookIn);
    std::vector<std::string> chosen;
    // Cancelling returns the list still empty, which is how the callers recognise it.
    if (box.exec() != QDialog::Accepted) return chosen;
    for (const QString& file : box.selectedFiles()) chosen.push_back(file.toStdString());
    return chosen;
}

std::optional<std::string> QtServices::open_dialog(const ui::FileDialog& dialog)
{
    return first_of(file_dialog(dialog, FileMode::Open));
}

std::vector<std::string> QtServices::open_files_dialog(const ui::FileDialog& dialog)
{
    return file_dialog(dialog, FileMode::OpenSeveral);
}

std::optional<std::string> QtServices::save_dialog(const ui::FileDialog& dialog)
{
    return first_of(file_dialog(dialog, FileMode::Save));
}

std::optional<std::string> QtServices::input_box(const std::string& caption, const std::string& prompt,
                                                 const std::string& value)
{
    QInputDialog box(QApplication::activeWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.setWindowTitle(qstr(caption));
    box.setLabelText(qstr(prompt));
    box.setTextValue(qstr(value));
    box.setOkButtonText(kOk);
    box.setCancelButtonText(kCancel);
    // Cancel gives nullopt, which stays distinct from an empty text that the user accepted.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

void QtServices::desktop(ui::DesktopRequest request, const std::string& argument) { m_desktop(request, argument); }

std::pair<int, int> QtServices::screen_size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a fixed size is returned, so callers that compute positions do not get
    // zeros.
    if (!screen) return {1366, 768};
    return {screen->size().width(), screen->size().height()};
}

std::chrono::system_clock::time_point QtServices::now() const { return std::chrono::system_clock::now(); }

ui::TimerId QtServices::start_timer(int interval_ms, std::function<void()> tick)
{
    // Ids count up from 1 and are not reused, so an old id cannot stop a newer timer.
    const std::uint64_t id = m_next_timer++;
    auto* timer = new QTimer(this);
    // A negative interval becomes 0, which makes QTimer fire on each pass of the event loop.
    timer->setInterval(std::max(0, interval_ms));
    connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        // Nothing may escape into the event loop; the model's own guard catches first.
        try {
            // The timer repeats until stop_timer is called; an exception from one tick is shown
            // and does not stop it.
            tick();
        } catch (const std::exception& error) {
            show_exception(error);
        }
    });
    m_timers[id] = timer;
    timer->start();
    return {id};
}

void QtServices::stop_timer(ui::TimerId id)
{
    auto it = m_timers.find(id.value);
    // An unknown or already stopped id is ignored, so stopping twice does no harm.
    if (it == m_timers.end()) return;
    it->second->stop();
    // A timer may be stopped from its own tick: free it once the tick has returned.
    it->second->deleteLater();
    // The entry goes at once, so running_timers drops immediately although the timer object lives
    // a little longer.
    m_timers.erase(it);
}

void QtServices::terminate()
{
    // Set before the loops are told to quit, so a show_modal that has not yet reached exec skips
    // its loop.
    m_terminated = true;
    for (QEventLoop* loop : m_loops) loop->quit();
    // The quit is queued, so it runs from an event loop and not inside the caller, which can first
    // finish its own work.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace gui
