/*
 * Builds, once, the rows that say where a menu command stands, how it is captioned and what a
 * click on it does. Small helpers make the values: steps that put a window into a mode, and clicks
 * that open a window, run an operation of the main window or do nothing. Building the rows finds
 * no window and runs no operation. Both wait until TfrmMain::run_command handles a click. The
 * order of the rows matters, because build_commands compares it with the menu's own order and
 * throws on a difference.
 */
#include "session/main_CommandTable.h"

#include "accounts/Grp_Unit.h"
#include "accounts/Tg_Unit.h"
#include "program/Program.h"
#include "accounts/Company_Unit.h"
#include "accounts/Cust_Unit.h"
#include "accounts/Des_Unit.h"
#include "accounts/Kala_Unit.h"
#include "accounts/Unit_Unit.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/FactRep_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/RepTitle_Unit.h"
#include "reports/RvTKol_Unit.h"
#include "reports/TAmaliyat_Unit.h"
#include "reports/TKol8_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazEntekhabi_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "session/ChangePass_Unit.h"
#include "session/CurrentYear_Unit.h"
#include "session/Password_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "treasury/BList_Unit.h"
#include "treasury/ExpiredCheqs_Unit.h"
#include "treasury/conflict_Rep_Unit.h"
#include "vouchers/ChangeSno_Unit.h"
#include "vouchers/Copy_Unit.h"
#include "vouchers/DelS_Unit.h"
#include "vouchers/Filter_Unit.h"
#include "vouchers/Fixer_Unit.h"
#include "vouchers/MergSanad_Unit.h"
#include "vouchers/ReplaceCode_Unit.h"
#include "vouchers/SStatus_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/Search_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "reports/DaftRizTaf_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "reports/OrderReport_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TafsilMos_Unit.h"
#include "session/main_Unit.h"
#include "treasury/spar_Unit.h"
#include "vouchers/Ending_Unit.h"
#include "vouchers/Starting_Unit.h"
#include "vouchers/SortBySDate_Unit.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

using commands::Click;
using commands::Step;

// The helpers down to opaque() fill a Step by position: kind, control, text, set. A caption step
// names no control, because apply_step puts its text on the window itself.
Step titled(std::string text)
{
    return { Step::Kind::Caption, {}, std::move(text), {} };
}
// The control is kept as a name and looked up at the click, so a misspelt name compiles and shows
// itself as an exception from apply_step when the command is used.
Step shown(std::string control)
{
    return { Step::Kind::Show, std::move(control), {}, {} };
}
Step hidden(std::string control)
{
    return { Step::Kind::Hide, std::move(control), {}, {} };
}
// This is the one helper that fills both strings. The control comes first and the text second, and
// since both are strings, swapped arguments would still compile.
Step label(std::string control, std::string text)
{
    return { Step::Kind::Label, std::move(control), std::move(text), {} };
}
// The window's transparency switched off.
Step opaque()
{
    return { Step::Kind::Opaque, {}, {}, {} };
}

// The object a step of class W acts on: the main window's own, or the window shown.
template <class W>
W& target(Program& prog, forms::Form& window)
{
    // The choice is made at compile time. For TfrmMain the shown window is ignored, which lets a
    // step such as field(&M::intTarazKind, 3) set a field of the main window while TfrmTTafsil is
    // being prepared. For another class the cast throws std::bad_cast if the row's window is not a
    // W, so a field of the wrong window is never written.
    if constexpr (std::is_same_v<W, TfrmMain>)
        return prog.frmMain;
    else
        return dynamic_cast<W&>(window);
}

// W and T are deduced from the member pointer alone. std::type_identity_t keeps the value out of
// the deduction, so the value converts to the field's type: with field(&TfrmTafsil::intTLevel, 2)
// the field decides the type, not the literal.
template <class W, class T>
Step field(T W::*member, std::type_identity_t<T> value)
{
    // The member pointer and the value are captured by copy, because the step outlives this call
    // and may be applied again at each later click.
    return { Step::Kind::Set, {}, {}, [member, value](Program& prog, forms::Form& window) {
                target<W>(prog, window).*member = value;
            } };
}
// A run step has the same kind as a field step: apply_step calls the stored function and needs no
// knowledge of which it is. The operation takes no arguments, and its place among the steps
// decides what is already set when it runs. For N30, init_Kcombos runs after the panel and the
// buttons have been switched and before the caption is set.
template <class W>
Step run(void (W::*operation)())
{
    return { Step::Kind::Set, {}, {}, [operation](Program& prog, forms::Form& window) {
                (target<W>(prog, window).*operation)();
            } };
}

// The one instance of a window class among the program's windows.
template <class W>
forms::Form& instance(Program& prog)
{
    // The first form that is a W, or is derived from it, is taken, in the order of prog.forms(). A
    // second window of the same class would therefore not be reached by a command.
    for (forms::Form* form : prog.forms())
        if (auto* window = dynamic_cast<W*>(form))
            return *window;
    // This is thrown at the click and not while the table is built, because run_command is what
    // calls the function.
    throw std::logic_error("the program has no window of the command's class");
}
// Only the address of instance<W> is stored. It needs no captured state, so the row can be made
// without a Program, and the compiler makes one such function for each window class named in the
// table. The steps default to none, for windows that open as they are.
template <class W>
Click modal(std::vector<Step> steps = {})
{
    return { Click::Kind::Modal, &instance<W>, std::move(steps), {} };
}
// Differs from modal only in the kind, which makes run_command call show() in place of
// show_modal(). The steps are applied beforehand in both cases.
template <class W>
Click modeless(std::vector<Step> steps = {})
{
    return { Click::Kind::Modeless, &instance<W>, std::move(steps), {} };
}
// std::function accepts a lambda taking TfrmMain& as well as a pointer to a member function such
// as &M::backup_manual, which is then called on the window passed in. The window pointer stays
// null, so run_command has to deal with this kind before it looks for a window.
Click operation(std::function<void(TfrmMain&)> what)
{
    return { Click::Kind::Operation, nullptr, {}, std::move(what) };
}
// A default Click has the kind Nothing, for which build_commands installs no click handler. Groups
// use it, and so does N114, which is a command and not a group.
Click nothing()
{
    return {};
}

}  // namespace

// To add a command, put its row where the item stands in the menu, counting a group before its
// contents, and name the item's direct parent as the group. N103 follows N102 and names N102,
// although both lie within N5. A row in another place stops build_commands with an exception.
const std::vector<commands::Command>& TfrmMain::command_table()
{
    using M = TfrmMain;
    const Click group = nothing();
    // Makes the click for the three requests to the desktop, so that their rows differ in the
    // request alone. The request is captured by value because the handler runs long after this
    // call has returned.
    auto desktop = [](ui::DesktopRequest request) {
        return operation([request](TfrmMain& m) { m.services().desktop(request); });
    };
    // Several rows share one window class and differ only in their steps, so the steps carry the
    // whole meaning of such a row. N55 and N56 both open TfrmTafMos, with strTafLevel "1" and "2".
    // A click on N33 finds the TfrmTTafsil window, applies six steps in the written order, the
    // last of which sets intTarazKind of the main window to 4, and then shows the window without
    // making it modal.
    static const std::vector<commands::Command> table = {
        { &M::N5, nullptr, "اسناد", group },
        { &M::N6, &M::N5, "صدور سند", modal<TfrmSanad>() },
        { &M::N10, &M::N5, "مشاهده وضعيت سند", modal<TfrmSStatus>() },
        { &M::N11, &M::N5, "حذف سند", modal<TfrmDelS>() },
        { &M::N127, &M::N5, "ادغام اسناد", modal<TfrmMergSanad>() },
        { &M::N12, &M::N5, "جابجائي اسناد", modal<TfrmChangeSno>() },
        { &M::N84, &M::N5, "کپي گيري از سند", modal<TfrmCopy>() },
        { &M::N13, &M::N5, "قطعي کردن اسناد", modal<TfrmFixer>() },
        { &M::N102, &M::N5, "مرتب سازي اسناد", group },
        { &M::N103, &M::N102, "بر حسب تاريخ سند", operation([](M& m) { SortBySDate(m.prog).N103Click(); }) },
        { &M::N14, &M::N5, "فيلترينگ", modeless<TfrmFilter>({ opaque() }) },
        { &M::N124, &M::N5, "انتقال از کدی به کد جدید", modal<TfrmReplaceCode>() },

        { &M::N1, nullptr, "تعاريف اوليه", group },
        { &M::N2, &M::N1, "کل", modal<TfrmKol>() },
        { &M::N3, &M::N1, "معين", modal<TfrmMoein>() },
        { &M::N4, &M::N1, "تفصيل", modal<TfrmTafsil>({ field(&TfrmTafsil::intTLevel, 1), label("lblLevel", "1") }) },
        { &M::N23, &M::N1, "ريز تفصيل", modal<TfrmTafsil>({ field(&TfrmTafsil::intTLevel, 2), label("lblLevel", "2") }) },
        { &M::N122, &M::N1, "اطلاعات شرکتها", modal<TfrmCompany>() },
        { &M::N123, &M::N1, "شرح هاي استاندارد", modal<TfrmDes>() },
        // The group editors are made for one use and freed once closed.
        { &M::N125, &M::N1, "سرفصل های حسابداری", operation([](M& m) { TfrmGrp::open_for_one_use(m.prog); }) },
        { &M::N126, &M::N1, "گروه های تفصیلی", operation([](M& m) { TfrmTg::open_for_one_use(m.prog); }) },

        { &M::N107, nullptr, "&فروش", group },
        { &M::N121, &M::N107, "تعريف واحدهاي سنجش", modal<TfrmUnit>() },
        { &M::N108, &M::N107, "تعريف کالاها/خدمات", modal<TfrmKala>() },
        { &M::N109, &M::N107, "تعريف شخص/شرکت", modal<TfrmCust>() },
        { &M::N114, &M::N107, "صدور فاکتور فروش", nothing() },

        { &M::N24, nullptr, "گزارشات", group },
        { &M::N25, &M::N24, "سند حسابداري",
          modal<TfrmOR>({ run(&M::prepare_voucher_report), shown("pnlSanad"), titled("گزارش اسناد حسابداري") }) },
        { &M::N26, &M::N24, "خلاصه اسناد صادره",
          modal<TfrmOR>({ run(&M::prepare_summary_report), shown("pnlKS"), titled("گزارش خلاصه اسناد صادره") }) },
        { &M::N59, &M::N24, "اسناد پرداختني / دريافتني", group },
        { &M::N69, &M::N59, "اسناد پرداختني",
          modal<TfrmSPar>({ titled("ليست اسناد پرداختني"), field(&TfrmSPar::boolpar, true) }) },
        { &M::N70, &M::N59, "اسناد دريافتني",
          modal<TfrmSPar>({ titled("ليست اسناد دريافتني"), field(&TfrmSPar::boolpar, false) }) },
        { &M::N98, &M::N59, "چك هاي سررسيد شده", modal<TfrmExpiredCheqs>() },
        { &M::N27, &M::N24, "گردش حساب", group },
        { &M::N55, &M::N27, "گردش حساب تفصيلي",
          modal<TfrmTafMos>({ hidden("pnlT"), shown("btnShowMande"), titled("گزارش گردش حساب تفصيلي"),
                                 field(&TfrmTafMos::strTafLevel, "1") }) },
        { &M::N56, &M::N27, "گردش حساب ريزتفصيلي",
          modal<TfrmTafMos>({ hidden("pnlT"), shown("btnShowMande"), titled("گزارش گردش حساب ريزتفصيلي"),
                                 field(&TfrmTafMos::strTafLevel, "2") }) },
        { &M::N28, &M::N24, "تراز", group },
        { &M::N29, &M::N28, "تراز كل",
          modeless<TfrmTKol>({ titled("گزارش تراز کل"), hidden("btnBackToTKol"), field(&M::intTarazKind, 1) }) },
        { &M::N30, &M::N28, "تراز معين",
          modeless<TfrmTKol>({ shown("pnlK"), hidden("btnShow"), shown("btnShowMoein"), shown("btnBackToTKol"),
                                  run(&TfrmTKol::init_Kcombos), titled("تراز معين"), field(&M::intTarazKind, 2) }) },
        { &M::N32, &M::N28, "تراز تفصيلي",
          modeless<TfrmTTafsil>({ titled("گزارش تراز تفصيلي"), shown("btnBackToMoein"), hidden("btnBackToTafsil"),
                                     field(&M::intTarazKind, 3) }) },
        { &M::N33, &M::N28, "تراز ريز تفصيلي",
          modeless<TfrmTTafsil>({ shown("btnShowTafsil"), titled("گزارش تراز ريز تفصيلي"), hidden("btnBackToMoein"),
                                     shown("btnBackToTafsil"), shown("pnlT"), field(&M::intTarazKind, 4) }) },
        { &M::N106, &M::N28, "تراز انتخابي", modal<TfrmTarazEntekhabi>() },
        { &M::N34, &M::N28, "تراز تفصيلي مستقل",
          modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "1"), titled("گزارش تراز تفصيلي مستقل") }) },
        { &M::N35, &M::N28, "تراز عمليات", modal<TfrmTAmaliyat>({ titled("گزارش تراز عمليات") }) },
        { &M::N50, &M::N28, "تراز ريزتفصيلي مستقل",
          modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "2"), titled("گزارش تراز ريزتفصيلي مستقل"),
                                 shown("btnShowRizTafMos") }) },
        // The independent balances of detail levels 3 to 8 (independent_detail_items).
        { &M::N111, &M::N28, "تراز ريز تفصيلي مستقل1", modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "3") }) },
        { &M::N211, &M::N28, "تراز ريزتفصيلي مستقل2", modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "4") }) },
        { &M::N311, &M::N28, "تراز ريزتفصيلي مستقل3", modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "5") }) },
        { &M::N411, &M::N28, "تراز ريزتفصيلي مستقل4", modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "6") }) },
        { &M::N54, &M::N28, "تراز ريزتفصيلي مستقل5", modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "7") }) },
        { &M::N64, &M::N28, "تراز ريزتفصيلي مستقل6", modal<TfrmTafMos>({ field(&TfrmTafMos::strTafLevel, "8") }) },
        { &M::d3, &M::N28, "مرور حساب ها", modal<TfrmRvTKol>() },
        { &M::N83, &M::N24, "تراز 8 ستوني", group },
        { &M::N36, &M::N83, "حساب هاي كل", modal<TfrmTkol8>({ label("Label7", "گزارش تراز كل 8 ستوني ") }) },
        { &M::N37, &M::N83, "حساب هاي معين",
          modal<TfrmTkol8>({ label("Label7", "گزارش تراز معين 8 ستوني "), shown("btnMoeinShow") }) },
        { &M::N57, &M::N83, "حساب هاي تفصيلي", modal<TfrmTMoein8>({ titled("گزارش تراز تفصيلي 8 ستوني") }) },
        { &M::N100, &M::N83, "حساب هاي ريز تفصيلي",
          modal<TfrmTMoein8>({ titled("گزارش تراز ريز تفصيلي 8 ستوني"), shown("btnRize8Col") }) },
        { &M::N38, &M::N24, "دفاتر", group },
        { &M::N39, &M::N38, "دفتر روزنامه", modal<TfrmRuzname>({ titled("گزارش دفتر روزنامه") }) },
        { &M::N40, &M::N38, "دفتر كل", modeless<TfrmORDaftar>({ titled("گزارش دفتر کل"), field(&M::intDaftarKind, 1) }) },
        { &M::N43, &M::N38, "دفتر معين",
          modeless<TfrmDaftMoein>({ titled("گزارش دفتر معين"), field(&M::intDaftarKind, 2) }) },
        { &M::N44, &M::N38, "دفتر تفصيلي",
          modeless<TfrmDaftTaf>({ titled("گزارش دفتر تفصيلي"), field(&TfrmDaftTaf::strTafLevel, "1"),
                                     field(&M::intDaftarKind, 3) }) },
        { &M::N45, &M::N38, "دفتر ريز تفصيلي",
          modeless<TfrmDaftRizTaf>({ titled("گزارش دفتر ريز تفصيلي"), field(&TfrmDaftRizTaf::strTafLevel, "2"),
                                        field(&M::intDaftarKind, 4) }) },
        { &M::N46, &M::N24, "عناوين حساب", group },
        { &M::N47, &M::N46, "كل و معين", modal<TfrmOR>({ titled("گزارش عناوين حساب ها"), shown("pnlKM") }) },
        { &M::N48, &M::N46, "تفصيل", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "1") }) },
        { &M::N49, &M::N46, "ريز تفصيل", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "2") }) },
        // The title listings of detail levels 3 to 8 (detail_listing_items).
        { &M::RizTafsil1, &M::N46, "ريز تفصيل1", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "3") }) },
        { &M::RizTafsil2, &M::N46, "ريزتفصيل2", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "4") }) },
        { &M::RizTafsil3, &M::N46, "ريز تفصيل3", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "5") }) },
        { &M::RizTafsil4, &M::N46, "ريزتفصيل4", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "6") }) },
        { &M::RizTafsil5, &M::N46, "ريزتفصيل5", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "7") }) },
        { &M::RizTafsil6, &M::N46, "ريزتفصيل6", modal<TfrmOR>({ shown("pnlT"), field(&TfrmOR::strTL, "8") }) },
        { &M::N115, &M::N24, "فروش", group },
        { &M::N116, &M::N115, "فاکتور فروش", modal<TfrmFactRep>() },
        { &M::N118, &M::N24, "مغايرت بانکي", modal<TfrmConflictRep>() },
        { &M::N58, &M::N24, "تغيير سربرگ گزارشات", modal<TfrmRepTitle>() },

        { &M::N7, nullptr, "امكانات", group },
        { &M::N15, &M::N7, "تغيير سال مالي جاري", modal<TfrmCurrentYear>() },
        // The choosing windows hand over to their voucher windows once they are closed.
        { &M::N16, &M::N7, "صدور سند افتتاحيه", operation([](M& m) { m.prog.frmStarting.show_choice(); }) },
        { &M::N17, &M::N7, "صدور سند اختتاميه", operation([](M& m) { m.prog.frmEnding.show_choice(); }) },
        { &M::N117, &M::N7, "ثبت صورتحساب بانکي", modal<TfrmBList>() },
        { &M::N86, &M::N7, "جستجو", modal<TfrmSearch>() },
        { &M::N19, &M::N7, "تهيه نسخه پشتيبان از اطلاعات", operation(&M::backup_manual) },
        { &M::N20, &M::N7, "بازيابي اطلاعات از نسخه پشتيبان", operation(&M::restore_hand_over) },
        { &M::N79, &M::N7, "دفترچه تلفن", operation(&M::start_phone_book) },
        { &M::N76, &M::N7, "مديريت كاربرهاي سيستم", modal<TfrmPassword>() },
        { &M::N105, &M::N7, "تغيير رمز عبور", modal<TfrmChangePass>() },
        { &M::N77, &M::N7, " خروج و تغيير كاربر (Switch User)", operation(&M::log_out_and_switch_user) },
        { &M::N99, &M::N7, "هشدار دهنده چك هاي سررسيد شده", modal<TfrmAlarmExpired>() },
        { &M::N67, &M::N7, "خاموش كردن سيستم", group },
        { &M::N78, &M::N67, "خروج از سيستم حسابداري مالي", operation(&M::close_directly) },
        { &M::Restart1, &M::N67, "  راه انداري مجدد (Restart)", desktop(ui::DesktopRequest::Restart) },
        { &M::Shutdown1, &M::N67, "خاموش كردن سيستم (Shutdown)", desktop(ui::DesktopRequest::ShutDown) },
        { &M::Logoff1, &M::N67, "خروج و تغيير كاربر ويندوز (Logoff)", desktop(ui::DesktopRequest::LogOff) },

        { &M::N60, nullptr, "کمک", group },
        { &M::N104, &M::N60, "راهنماي  سيستم", operation([](M& m) { m.open_help({}); }) },
    };
    // The table is static and const, so the rows keep their addresses from the first call on. The
    // handlers made by build_commands hold references to the rows' clicks and depend on this. A
    // table returned by value would leave them dangling.
    return table;
}
