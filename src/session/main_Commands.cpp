/*
 * Turns the command table into working menu items and builds the ribbon, the application menu and
 * the tray menu on top of them. A click on an item goes through run_command, which runs an
 * operation or finds a window, passes its steps to apply_step and shows it. Ribbon and tray
 * entries mostly hold pointers to the same items and call click() on them, so a command's
 * behaviour is kept in one place. They test the visibility of items at the moment of the click, so
 * what init_menues hides or shows later takes effect without rebuilding them.
 */
#include "session/main_Unit.h"

#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "reports/UsedCodes_Unit.h"
#include "session/Logger_Unit.h"
#include "session/WorkPlace_Unit.h"
#include "treasury/Banks_Unit.h"
#include "treasury/Cost_Unit.h"
#include "treasury/DPGrid_Unit.h"
#include "treasury/DP_Unit.h"
#include "treasury/DarCheqsGrid_Unit.h"
#include "treasury/DarPar_Unit.h"
#include "vouchers/AtfShow_Unit.h"
#include "vouchers/DbOptimizer_Unit.h"
#include "vouchers/Filter_Unit.h"
#include "vouchers/PeygiriShow_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/SecondaryShow_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeyDorehProblemsShow_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"
#include "session/ShamsiDate.h"
#include "session/main_CommandTable.h"

#include <functional>
#include <stdexcept>

namespace {

// Shown by init_menues for a level count of 0, the case in which it leaves the visibility of the
// items as it was.
const char* const kNoLevels = "سطوح سرفصل هاي سيستم تعيين نشده اند";

}  // namespace

// What a ribbon button does: forward to a command when its test commands are visible, or
// open a window of its own.
struct TfrmMain::RibbonAction {
    // The kind decides which pointer is used: command for Command, window for Window, and neither
    // for the others.
    enum class Kind { Command, Window, Disabled, Filter, Support, BackupAll };
    // disabled() returns an empty value and depends on this default.
    Kind kind = Kind::Disabled;
    // Neither pointer owns its object. Click handlers keep copies of the action, so the items and
    // forms have to outlive the buttons.
    forms::MenuItem* command = nullptr;
    forms::Form* window = nullptr;
    // The items that must be visible for the action to run. They need not include the command
    // itself: N103 is tested through its group N102.
    std::vector<const forms::MenuItem*> tests;

    // The trailing underscore is needed because a class cannot have a function and a data member
    // of the same name. Taking the item by reference ensures that a Command action has a command
    // to click.
    static RibbonAction command_(forms::MenuItem& c, std::vector<const forms::MenuItem*> t)
    {
        return { Kind::Command, &c, nullptr, std::move(t) };
    }
    // The tests may be left out, in which case the window opens without regard to the menu. The
    // one for frmWorkPlace is tied to N20, so hiding that item also closes this way in.
    static RibbonAction window_(forms::Form& f, std::vector<const forms::MenuItem*> t = {})
    {
        return { Kind::Window, nullptr, &f, std::move(t) };
    }
    static RibbonAction disabled() { return {}; }
    static RibbonAction filter() { return { Kind::Filter, nullptr, nullptr, {} }; }
    static RibbonAction support() { return { Kind::Support, nullptr, nullptr, {} }; }
    static RibbonAction backup_all() { return { Kind::BackupAll, nullptr, nullptr, {} }; }
    // Every test must pass, and an empty list passes. The button for N100 lists N100 and N83, so
    // hiding either one stops it.
    bool allowed() const
    {
        for (const forms::MenuItem* test : tests)
            if (!test->visible())
                return false;
        return true;
    }
};

void TfrmMain::build_commands()
{
    // The menu is attached but not displayed. Its items still hold the captions, the visibility
    // and the handlers that the ribbon and the tray rely on.
    set_menu(&MainMenu1);
    MainMenu1.set_shown(false);

    // The rows follow the items' own order, groups before their commands, so a row that
    // is missing, doubled or under another group is caught when the window is made.
    std::vector<forms::MenuItem*> items;
    // The type is written out as std::function because the lambda calls itself, which it could not
    // do under a name declared with auto. An item is added before its contents, so the list begins
    // N5, N6, N10 and has N103 directly after N102.
    const std::function<void(const forms::MenuItems&)> collect = [&](const forms::MenuItems& holder) {
        for (forms::MenuItem* item : holder.items()) {
            items.push_back(item);
            collect(*item);
        }
    };
    collect(MainMenu1);
    const std::vector<commands::Command>& table = command_table();
    // Comparing the sizes first also keeps items[row] within range in the loop below.
    if (table.size() != items.size())
        throw std::logic_error("the command table has " + std::to_string(table.size()) + " rows for "
                               + std::to_string(items.size()) + " commands");
    for (std::size_t row = 0; row < table.size(); ++row) {
        const commands::Command& command = table[row];
        forms::MenuItem& item = this->*command.item;
        // Addresses are compared, not names. If the rows of N6 and N10 were exchanged, the loop
        // would stop at the second row and report N10 where N6 stands. A row given twice fails in
        // the same way, because an item stands at one place in the list.
        if (&item != items[row])
            throw std::logic_error("the command table names " + item.name() + " where " + items[row]->name() + " stands");
        // A null group stands for the main menu itself. Both branches are cast to the common base
        // so that the conditional yields a reference to the existing object, whose address can
        // then be compared with that of the parent.
        const forms::MenuItems& group = command.group ? static_cast<forms::MenuItems&>(this->*command.group)
                                                      : static_cast<forms::MenuItems&>(MainMenu1);
        // The order alone would not reveal a wrong group: N14 follows N103 whether it lies in N5
        // or in N102. This check tells the two apart.
        if (&item.parent() != &group)
            throw std::logic_error("the command " + item.name() + " is not in the group of its row");
        item.set_caption(command.caption);
        // The handler keeps a reference to the click inside the static table and copies nothing.
        // Rows of kind Nothing get no handler, so whatever on_click holds for those items is left
        // alone.
        if (command.click.kind != commands::Click::Kind::Nothing)
            item.on_click = [this, &click = command.click] { run_command(click); };
    }
}

// Carries out one row's click. The order is fixed: find the window, apply its steps, show it. If a
// step throws, the window is not shown, but the steps before it have already taken effect.
void TfrmMain::run_command(const commands::Click& click)
{
    using Kind = commands::Click::Kind;
    // An operation has no window and no steps, so it is finished here. Going on would call the
    // null window function.
    if (click.kind == Kind::Operation) {
        click.operation(*this);
        return;
    }
    // Guards the call below in the same way for the kind Nothing, whose window function is null as
    // well.
    if (click.kind != Kind::Modal && click.kind != Kind::Modeless)
        return;
    forms::Form& window = click.window(prog);
    // The steps run in the order of the row, so an operation among them sees the changes made by
    // the earlier ones and not those that follow.
    for (const commands::Step& step : click.steps)
        apply_step(step, window);
    if (click.kind == Kind::Modal)
        window.show_modal();
    else
        window.show();
}

// Applies one step to a window that is about to be shown. Steps that name a control depend on the
// spelling in the table, and a mistake there ends in an exception and not in a window in the wrong
// mode.
void TfrmMain::apply_step(const commands::Step& step, forms::Form& window)
{
    using Kind = commands::Step::Kind;
    // The lookup is a lambda so that it happens only for the kinds that name a control. Caption,
    // Opaque and Set steps leave the name empty and must not search for it.
    auto named = [&]() -> forms::Component& {
        forms::Component* component = window.find_component(step.control);
        if (!component)
            throw std::logic_error(window.name() + " has no control " + step.control);
        return *component;
    };
    switch (step.kind) {
    case Kind::Caption:
        window.set_caption(step.text);
        break;
    case Kind::Show:
    case Kind::Hide:
        // A component need not be a control. The cast to a reference throws std::bad_cast for one
        // that has no visibility to set, where a pointer cast would give null.
        dynamic_cast<forms::Control&>(named()).set_visible(step.kind == Kind::Show);
        break;
    case Kind::Label:
        // The named component must be a Label. Another kind of control throws here, even if it has
        // a caption of its own.
        dynamic_cast<forms::Label&>(named()).set_caption(step.text);
        break;
    case Kind::Opaque:
        window.set_alpha_blend(false);
        break;
    case Kind::Set:
        // Both the program and the window are passed, because the stored function decides which it
        // acts on: the main window's field or operation, or the shown window's. Only this kind
        // fills the function, and calling an empty one would throw std::bad_function_call.
        step.set(prog, window);
        break;
    }
}

// The first step of N25, run while frmOR is not yet shown by that click.
void TfrmMain::prepare_voucher_report()
{
    rebuild_level1_placeholder();
    // The field gets the number one below the result of calc_s_number(): a result of 121 gives the
    // text "120".
    prog.frmOR.txtuS.set_text(std::to_string(prog.frmSanad.calc_s_number() - 1));
}

// The first step of N26. It presets the month in frmOR from the current date, before the window is
// shown.
void TfrmMain::prepare_summary_report()
{
    const std::string today = MiladyToShamsi(date_value(services().now()));
    // The month is read as the two characters at positions 3 and 4 of the date text, and the names
    // are counted from 0. The text "03/07/15" gives "07", then 7, then index 6, the seventh name.
    // A month of 0 would become a huge index after the cast, so at() throws and no memory outside
    // the list is read. Text that is not a number makes std::stoi throw.
    prog.frmOR.cmbMonth.set_text(month_names.at(static_cast<std::size_t>(std::stoi(today.substr(3, 2)) - 1)));
}

void TfrmMain::close_directly()
{
    // The flag is set before close() so that it already holds while the window is closing.
    m_close_directly = true;
    close();
}

// Pairs an item with the lowest level count at which init_menues shows it. The numbers match the
// strTafLevel values of these items in the command table, where N111 carries "3" and N64 carries
// "8", so a change on one side needs the same change on the other.
std::vector<std::pair<forms::MenuItem*, int>> TfrmMain::independent_detail_items()
{
    return { { &N111, 3 }, { &N211, 4 }, { &N311, 5 }, { &N411, 6 }, { &N54, 7 }, { &N64, 8 } };
}

// The same pairing for the title listings, whose rows carry the level in TfrmOR::strTL.
std::vector<std::pair<forms::MenuItem*, int>> TfrmMain::detail_listing_items()
{
    return { { &RizTafsil1, 3 }, { &RizTafsil2, 4 }, { &RizTafsil3, 5 }, { &RizTafsil4, 6 }, { &RizTafsil5, 7 }, { &RizTafsil6, 8 } };
}

// Fits the menu to the number of detail levels, L. Ribbon and tray entries that test these items
// follow without further work. The ribbon button for N23, for example, stays on its page but does
// nothing while N23 is hidden.
void TfrmMain::init_menues(std::int32_t L)
{
    // Returning here keeps the loops below from running, which would hide all the items for levels
    // 3 to 8.
    if (L == 0) {
        services().message_box(kNoLevels, "", ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    // N23, N49 and N50 open their windows at level 2, as their rows in the command table show, so
    // with a single level they are hidden.
    if (L == 1) {
        for (forms::MenuItem* item : { &N23, &N49, &N50, &N100 })
            item->set_visible(false);
        prog.frmOR.chk4Level.set_visible(false);
    } else if (L == 2) {
        N100.set_visible(true);
        prog.frmOR.chk4Level.set_visible(true);
    }
    // Visibility is set in both directions, so a later call with another L corrects an earlier
    // one. With L at 5, N111, N211 and N311 are shown, while N411, N54 and N64 are hidden. With L
    // at 1 or 2 all six are hidden.
    for (auto [item, level] : independent_detail_items())
        item->set_visible(L >= level);
    for (auto [item, level] : detail_listing_items())
        item->set_visible(L >= level);
}

// Lists the ribbon's buttons and passes them on one by one. The list is local, which is enough
// because add_ribbon_item copies the texts and the action it needs.
void TfrmMain::build_ribbon()
{
    using Act = RibbonAction;
    // The page and group texts also serve as keys: rows with equal texts share a page or a group.
    // They must match to the character, so a stray space would start a new page.
    struct Item {
        const char* page;
        const char* group;
        const char* caption;
        RibbonAction action;
    };
    // Pages, groups and buttons are created in the order in which the rows first mention them, so
    // moving a row can move a whole page. The same command may occur more than once, as N10 does
    // in two groups, and each button then clicks the same item.
    const Item items[] = {
        { "اسناد", "صدور و مشاهده سند", "صدور سند(&Z)", Act::command_(N6, { &N6 }) },
        { "اسناد", "صدور و مشاهده سند", "اکشن ها(&X)", Act::disabled() },
        { "اسناد", "صدور و مشاهده سند", "مشاهده وضعیت سند(&Y)", Act::command_(N10, { &N10 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "مشاهده وضعیت سند(&Z)", Act::command_(N10, { &N10 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "حذف سند(&X)", Act::command_(N11, { &N11 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "ادغام اسناد(&S)", Act::command_(N127, { &N127 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "مشاهده اسناد بر اساس شماره عطف(&Q)", Act::window_(prog.frmAtfShow) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "مشاهده اسناد بر اساس شماره فرعی(&R)", Act::window_(prog.frmSecondaryShow) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "جابجایی سند(&W)", Act::command_(N12, { &N12 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "کپی گیری از سند(&V)", Act::command_(N84, { &N84 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "قطعی کردن اسناد(&U)", Act::command_(N13, { &N13 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "مرتب سازی سناد بر حسب تاریخ(&Z)", Act::command_(N103, { &N102 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "انتقال از کدی به کد جدید(&T)", Act::command_(N124, { &N124 }) },
        { "اسناد", "عملیات تکمیلی روی اسناد", "فیلترینگ(&Y)", Act::filter() },
        { "تعاریف اولیه", "عناوین حسابها", "سرفصل های حسابداری(&U)", Act::command_(N125, { &N125 }) },
        { "تعاریف اولیه", "عناوین حسابها", "کل(&Z)", Act::command_(N2, { &N2 }) },
        { "تعاریف اولیه", "عناوین حسابها", "معین(&Y)", Act::command_(N3, { &N3 }) },
        { "تعاریف اولیه", "عناوین حسابها", "تفصیل(&X)", Act::command_(N4, { &N4 }) },
        { "تعاریف اولیه", "عناوین حسابها", "ریز تفصیل(&W)", Act::command_(N23, { &N23 }) },
        { "تعاریف اولیه", "عناوین حسابها", "بهینه سازی(&T)", Act::window_(prog.frmDbOptimizer) },
        { "تعاریف اولیه", "عناوین حسابها", "گروه های تفصیلی(&V)", Act::command_(N126, { &N126 }) },
        { "تعاریف اولیه", "سایر تعاریف", "تعریف شرح های استاندارد(&Y)", Act::command_(N123, { &N123 }) },
        { "تعاریف اولیه", "سایر تعاریف", "ثبت اطلاعات شرکتها(&Z)", Act::command_(N122, { &N122 }) },
        { "فروش", "تعاریف اولیه", "کالا / خدمات(&Y)", Act::command_(N108, { &N108 }) },
        { "فروش", "تعاریف اولیه", "شخص / شرکت(&X)", Act::command_(N109, { &N109 }) },
        { "فروش", "تعاریف اولیه", "واحدهای سنجش(&Z)", Act::command_(N121, { &N121 }) },
        { "فروش", "فروش", "فاکتور فروش(&Z)", Act::command_(N114, { &N114 }) },
        { "فروش", "گزارشات", "فاکتور فروش(&Z)", Act::command_(N116, { &N116 }) },
        { "گزارشات", "سند", "رویه سند حسابداری(&Z)", Act::command_(N25, { &N25 }) },
        { "گزارشات", "سند", "خلاصه اسناد صادره(&Y)", Act::command_(N26, { &N26 }) },
        { "گزارشات", "اسناد پرداختنی/دریافتنی", "اسناد پرداختنی(&Y)", Act::command_(N69, { &N69 }) },
        { "گزارشات", "اسناد پرداختنی/دریافتنی", "اسناد دریافتنی(&Z)", Act::command_(N70, { &N70 }) },
        { "گزارشات", "اسناد پرداختنی/دریافتنی", "چک های سررسید شده(&X)", Act::command_(N98, { &N98 }) },
        { "گزارشات", "گردش حساب", "گردش حساب تفصیلی(&Z)", Act::command_(N55, { &N27 }) },
        { "گزارشات", "گردش حساب", "گردش حساب ریزتفصیلی(&Y)", Act::command_(N56, { &N27 }) },
        { "گزارشات", "عناوین حساب ها", "کل و معین(&Z)", Act::command_(N47, { &N47 }) },
        { "گزارشات", "عناوین حساب ها", "تفصیل(&Y)", Act::command_(N48, { &N48 }) },
        { "گزارشات", "عناوین حساب ها", "ریز تفصیل(&X)", Act::command_(N49, { &N49 }) },
        { "گزارشات", "عناوین حساب ها", "حساب های استفاده شده(&W)", Act::window_(prog.frmUsedCodes) },
        { "گزارشات", "بانک ها", "نمایش ماهیت حساب ها(&Y)", Act::window_(prog.frmTeyDorehProblemsShow) },
        { "گزارشات", "بانک ها", "مغایرت بانکی(&Z)", Act::command_(N118, { &N118 }) },
        { "گزارشات", "پیگیری ها", "مشاهده پیگیری ها(&Z)", Act::window_(prog.frmPeygiriShow) },
        { "تراز حسابها", "تراز", "تراز کل(&Z)", Act::command_(N29, { &N29 }) },
        { "تراز حسابها", "تراز", "تراز معین(&Y)", Act::command_(N30, { &N30 }) },
        { "تراز حسابها", "تراز", "تراز تفصیلی(&X)", Act::command_(N32, { &N32 }) },
        { "تراز حسابها", "تراز", "تراز ریزتفصیلی(&W)", Act::command_(N33, { &N28 }) },
        { "تراز حسابها", "تراز", "تراز انتخابی(&V)", Act::command_(N106, { &N106 }) },
        { "تراز حسابها", "تراز 8 ستونی", "حساب های کل(&Z)", Act::command_(N36, { &N36 }) },
        { "تراز حسابها", "تراز 8 ستونی", "حساب های معین(&Y)", Act::command_(N37, { &N37 }) },
        { "تراز حسابها", "تراز 8 ستونی", "حساب های تفصیلی(&X)", Act::command_(N57, { &N57 }) },
        { "تراز حسابها", "تراز 8 ستونی", "واقعه نگار(&V)", Act::window_(prog.frmLogger) },
        { "تراز حسابها", "تراز 8 ستونی", "حساب های ریزتفصیلی(&W)", Act::command_(N100, { &N100, &N83 }) },
        { "تراز حسابها", "تراز مستقل", "تراز تفصیلی مستقل(&U)", Act::command_(N34, { &N34 }) },
        { "تراز حسابها", "تراز مستقل", "تراز ریزتفصیلی مستقل(&Z)", Act::command_(N50, { &N50 }) },
        { "تراز حسابها", "مرور حسابها", "مرور حساب ها(&Z)", Act::command_(d3, { &d3 }) },
        { "دفاتر ", "دفاتر", "دفتر کل(&Z)", Act::command_(N40, { &N40 }) },
        { "دفاتر ", "دفاتر", "دفتر معین(&Y)", Act::command_(N43, { &N43 }) },
        { "دفاتر ", "دفاتر", "دفتر تفصیلی(&X)", Act::command_(N44, { &N44 }) },
        { "دفاتر ", "دفاتر", "دفتر ریزتفصیلی(&W)", Act::command_(N45, { &N38 }) },
        { "دفاتر ", "دفاتر", "دفتر روزنامه(&V)", Act::command_(N39, { &N39 }) },
        { "امکانات", "عملیات مالی", "جستجو(&U)", Act::command_(N86, { &N86 }) },
        { "امکانات", "عملیات مالی", "تغییر سال مالی جاری(&Z)", Act::command_(N15, { &N15 }) },
        { "امکانات", "عملیات مالی", "ثبت صورتحساب بانکی(&W)", Act::command_(N117, { &N117 }) },
        { "امکانات", "عملیات مالی", "هشدار دهنده چک های سررسید شده(&V)", Act::command_(N99, { &N99 }) },
        { "امکانات", "عملیات مالی", "ورود کد دریافتنی و پرداختنی(&X)", Act::window_(prog.frmDarPar) },
        // Whole books are made and dropped here: it goes with the right to replace one from a backup.
        { "امکانات", "عملیات مالی", "مدیریت محیط های کاری(&Y)", Act::window_(prog.frmWorkPlace, { &N20 }) },
        { "امکانات", "پشتیبان گیری", "بازیابی اطلاعات از نسخه پشتیبان(&Y)", Act::command_(N20, { &N20 }) },
        { "امکانات", "پشتیبان گیری", "تهیه پشتیبان از تمام محیط های کاری(&X)", Act::backup_all() },
        { "امکانات", "پشتیبان گیری", "تهیه نسخه پشتیبان از اطلاعات(&Z)", Act::command_(N19, { &N19 }) },
        { "امکانات", "ناحیه کاربری", "تغییر رمز عبور(&Y)", Act::command_(N105, { &N105 }) },
        { "امکانات", "ناحیه کاربری", "واقعه نگار(&X)", Act::window_(prog.frmLogger) },
        { "امکانات", "ناحیه کاربری", "مدیریت کاربران سیستم(&Z)", Act::command_(N76, { &N76 }) },
        { "امکانات", "خروج", "خروج و تغییر کاربر (Switch User)(&S)", Act::command_(N77, { &N77 }) },
        { "امکانات", "خروج", "خروج(&Z)", Act::command_(N78, { &N78 }) },
        { "راهنما", "راهنما", "راهنمای ولموران(&Z)", Act::command_(N104, { &N104 }) },
        { "راهنما", "راهنما", "درباره ولموران(&Y)", Act::disabled() },
        { "راهنما", "به روز رسانی", "بررسی برای به روز رسانی(&X)", Act::disabled() },
        { "راهنما", "به روز رسانی", "پیام به روز رسانی کوئنفور(&Z)", Act::disabled() },
        { "راهنما", "پشتیبانی", "ثبت درخواست پشتیبانی در سامانه اینترنتی(&Z)", Act::support() },
        { "امور مالی", "حساب های بانکی", "تعریف حسابهای بانکی(&Z)", Act::window_(prog.frmBanks) },
        { "امور مالی", "اسناد دریافتی", "مدیریت اسناد دریافتنی(&Z)", Act::window_(prog.frmDarCheqsGrid) },
        { "امور مالی", "دریافت / پرداخت", "ثبت دریافت / پرداخت(&Y)", Act::window_(prog.frmDP) },
        { "امور مالی", "دریافت / پرداخت", "مشاهده دریافت / پرداخت ها(&X)", Act::window_(prog.frmDPGrid) },
        { "امور مالی", "دریافت / پرداخت", "تعریف هزینه ها(&Z)", Act::window_(prog.frmCost) },
        { "عملیات پایان سال", "بستن حساب ها", "صدور سند اختتامیه(&Y)", Act::command_(N17, { &N17 }) },
        { "عملیات پایان سال", "بستن حساب ها", "صدور سند افتتاحیه(&Z)", Act::command_(N16, { &N16 }) },
        { "عملیات پایان سال", "بستن حساب ها", "حسابهایی که ماهیت آنها رعایت نشده است(&W)", Act::window_(prog.frmTeydorehProblems) },
        { "عملیات پایان سال", "بستن حساب ها", "سود و زیان(&X)", Act::window_(prog.frmSoodZiyan) },
    };
    for (const Item& item : items)
        add_ribbon_item(item.page, item.group, item.caption, item.action);

    // The application menu repeats seven items with the actions of their namesakes.
    const std::pair<const char*, RibbonAction> menu[] = {
        { "صدور سند(&Z)", Act::command_(N6, { &N6 }) },
        { "مشاهده وضعیت سند(&Y)", Act::command_(N10, { &N10 }) },
        { "فاکتور فروش(&X)", Act::command_(N114, { &N114 }) },
        { "تهیه نسخه پشتیبان از اطلاعات(&V)", Act::command_(N19, { &N19 }) },
        { "تغییر سال مالی جاری(&W)", Act::command_(N15, { &N15 }) },
        { "بازیابی اطلاعات از نسخه پشتیبان(&U)", Act::command_(N20, { &N20 }) },
        { "خروج(&T)", Act::command_(N78, { &N78 }) },
    };
    // Incremented before use, so the names run from dxAppMenuItem1 to dxAppMenuItem7.
    int index = 0;
    for (const auto& [caption, action] : menu) {
        forms::MenuItem& entry = dxBarApplicationMenu1.add_item("dxAppMenuItem" + std::to_string(++index), caption);
        // The action is copied into the handler because the list is gone once build_ribbon
        // returns. The handler uses the command without looking at the kind, so an entry of this
        // menu has to be a Command action. Another kind would leave that pointer null.
        entry.on_click = [action = action] {
            if (action.allowed())
                action.command->click();
        };
    }
}

// Adds one button, creating its page and its group when no earlier row has done so. The three
// lists own the controls, while the parent of each is given as a reference when it is made.
void TfrmMain::add_ribbon_item(const std::string& page, const std::string& group, const std::string& caption,
                               const RibbonAction& action)
{
    forms::TabSheet* sheet = nullptr;
    // A page is created only when this search finds none, so a caption occurs once in the list and
    // it makes no difference that the loop runs on after a match.
    for (const auto& existing : m_ribbon_pages)
        if (existing->caption() == page)
            sheet = existing.get();
    if (!sheet) {
        // The number is worked out before the page joins the list, so the first page is rbnPage1.
        // Groups and buttons are numbered likewise, across the whole ribbon and not afresh for
        // each page.
        m_ribbon_pages.push_back(
            std::make_unique<forms::TabSheet>(dxRibbon1, "rbnPage" + std::to_string(m_ribbon_pages.size() + 1)));
        sheet = m_ribbon_pages.back().get();
        sheet->set_caption(page);
    }
    forms::GroupBox* box = nullptr;
    // The parent is compared as well as the caption, so a group of the same caption on another
    // page is not reused.
    for (const auto& existing : m_ribbon_groups)
        if (&existing->parent() == sheet && existing->caption() == group)
            box = existing.get();
    if (!box) {
        m_ribbon_groups.push_back(
            std::make_unique<forms::GroupBox>(*sheet, "rbnGroup" + std::to_string(m_ribbon_groups.size() + 1)));
        box = m_ribbon_groups.back().get();
        box->set_caption(group);
    }
    m_ribbon_buttons.push_back(
        std::make_unique<forms::Button>(*box, "rbnButton" + std::to_string(m_ribbon_buttons.size() + 1)));
    forms::Button& button = *m_ribbon_buttons.back();
    button.set_caption(caption);
    button.set_enabled(action.kind != RibbonAction::Kind::Disabled);
    // The action is captured by value, since the caller's list does not last. The tests are
    // evaluated at each click, so the button follows the current visibility of the items although
    // its own look does not change.
    button.on_click = [this, action] {
        if (!action.allowed())
            return;
        switch (action.kind) {
        case RibbonAction::Kind::Command:
            action.command->click();
            break;
        case RibbonAction::Kind::Window:
            action.window->show_modal();
            break;
        case RibbonAction::Kind::Filter:
            // The filter window is made opaque here even when N14 is hidden and nothing is opened.
            // The row of N14 has the same step for clicks that reach it directly.
            prog.frmFilter.set_alpha_blend(false);
            // A Filter action carries no tests, so allowed() lets it through and the visibility of
            // N14 has to be checked here.
            if (N14.visible())
                N14.click();
            break;
        case RibbonAction::Kind::Support:
            open_support_page();
            break;
        case RibbonAction::Kind::BackupAll:
            backup_all_workplaces();
            break;
        // The button was disabled when it was made. The case is listed so that the switch names
        // every kind.
        case RibbonAction::Kind::Disabled:
            break;
        }
    };
}

// Finds a button by its texts. An empty page or group matches any, and the first match in order of
// creation is returned. The caption must be complete, including its "(&Z)" part. The buttons for
// N114 and N116 have the same caption on the same page, so without a group the one for N114 is
// found. The result is null if nothing matches, and the button still belongs to this window.
forms::Button* TfrmMain::ribbon_button(const std::string& page, const std::string& group,
                                       const std::string& caption) const
{
    for (const auto& button : m_ribbon_buttons) {
        // The casts are unchecked. They hold because add_ribbon_item places a button in a group
        // box and that box on a tab sheet, so another nesting would need a change here too.
        const auto& box = static_cast<const forms::GroupBox&>(*button->parent_control());
        const auto& sheet = static_cast<const forms::TabSheet&>(*box.parent_control());
        if (button->caption() == caption && (group.empty() || box.caption() == group)
            && (page.empty() || sheet.caption() == page))
            return button.get();
    }
    return nullptr;
}

// Builds the tray menu from two lists, one for its top and one for the shutdown submenu. The
// entries have captions of their own but run the main menu's commands.
void TfrmMain::build_tray_menu()
{
    const std::pair<const char*, forms::MenuItem*> entries[] = {
        { "تغيير سال جاري", &N15 },
        { "تهيه نسخه پشتيبان از اطلاعات", &N19 },
        { "بازيابي اطلاعات از نسخه پشتيبان", &N20 },
        { "دفترچه تلفن", &N79 },
        { "مديريت كاربران سيستم", &N76 },
        { "خروج و تغيير كاربر(Switch User)", &N77 },
    };
    const std::pair<const char*, forms::MenuItem*> shut_down[] = {
        { "خروج از سيستم حسابداري مالي", &N78 },
        { "راه اندازي مجدد سيستم (Restart)", &Restart1 },
        { "خاموش كردن سيستم (Shut down)", &Shutdown1 },
        { "خروج و تغيير كاربر ويندوز(Log off)", &Logoff1 },
    };
    // Makes a handler that clicks the given item if it is visible at that moment. The reference is
    // captured and refers to the menu item itself, not to the parameter, so it remains valid after
    // this lambda returns.
    auto forward = [](forms::MenuItem& command) {
        return [&command] {
            if (command.visible())
                command.click();
        };
    };
    for (const auto& [caption, command] : entries)
        pupTray.add_item("mnuTray" + command->name(), caption).on_click = forward(*command);
    // The submenu entry gets no handler, because it only holds the four commands added below.
    forms::MenuItem& sub = pupTray.add_item("mnuTrayShutDown", "خاموش كردن سيستم");
    for (const auto& [caption, command] : shut_down)
        sub.add_item("mnuTray" + command->name(), caption).on_click = forward(*command);
}
