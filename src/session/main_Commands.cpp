#include "session/main_Unit.h"

#include "vouchers/SortBySDate_Unit.h"

#include "accounts/Grp_Unit.h"
#include "accounts/Tg_Unit.h"

#include "program/Program.h"
#include "session/ShamsiDate.h"

namespace {

const char* const kNoLevels = "سطوح سرفصل هاي سيستم تعيين نشده اند";

}  // namespace

// What a ribbon button does: forward to a command when its test commands are visible, or
// open a window of its own.
struct TfrmMain::RibbonAction {
    enum class Kind { Command, Window, Disabled, Filter, Support, BackupAll };
    Kind kind = Kind::Disabled;
    forms::MenuItem* command = nullptr;
    forms::Form* window = nullptr;
    std::vector<const forms::MenuItem*> tests;

    static RibbonAction command_(forms::MenuItem& c, std::vector<const forms::MenuItem*> t)
    {
        return { Kind::Command, &c, nullptr, std::move(t) };
    }
    static RibbonAction window_(forms::Form& f, std::vector<const forms::MenuItem*> t = {})
    {
        return { Kind::Window, nullptr, &f, std::move(t) };
    }
    static RibbonAction disabled() { return {}; }
    static RibbonAction filter() { return { Kind::Filter, nullptr, nullptr, {} }; }
    static RibbonAction support() { return { Kind::Support, nullptr, nullptr, {} }; }
    static RibbonAction backup_all(std::vector<const forms::MenuItem*> t)
    {
        return { Kind::BackupAll, nullptr, nullptr, std::move(t) };
    }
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
    set_menu(&MainMenu1);
    MainMenu1.set_shown(false);

    N5.set_caption("اسناد");
    N6.set_caption("صدور سند");
    N10.set_caption("مشاهده وضعيت سند");
    N11.set_caption("حذف سند");
    N127.set_caption("ادغام اسناد");
    N12.set_caption("جابجائي اسناد");
    N84.set_caption("کپي گيري از سند");
    N13.set_caption("قطعي کردن اسناد");
    N102.set_caption("مرتب سازي اسناد");
    N103.set_caption("بر حسب تاريخ سند");
    N14.set_caption("فيلترينگ");
    N124.set_caption("انتقال از کدی به کد جدید");
    N1.set_caption("تعاريف اوليه");
    N2.set_caption("کل");
    N3.set_caption("معين");
    N4.set_caption("تفصيل");
    N23.set_caption("ريز تفصيل");
    N122.set_caption("اطلاعات شرکتها");
    N123.set_caption("شرح هاي استاندارد");
    N125.set_caption("سرفصل های حسابداری");
    N126.set_caption("گروه های تفصیلی");
    N107.set_caption("&فروش");
    N121.set_caption("تعريف واحدهاي سنجش");
    N108.set_caption("تعريف کالاها/خدمات");
    N109.set_caption("تعريف شخص/شرکت");
    N114.set_caption("صدور فاکتور فروش");
    N24.set_caption("گزارشات");
    N25.set_caption("سند حسابداري");
    N26.set_caption("خلاصه اسناد صادره");
    N59.set_caption("اسناد پرداختني / دريافتني");
    N69.set_caption("اسناد پرداختني");
    N70.set_caption("اسناد دريافتني");
    N98.set_caption("چك هاي سررسيد شده");
    N27.set_caption("گردش حساب");
    N55.set_caption("گردش حساب تفصيلي");
    N56.set_caption("گردش حساب ريزتفصيلي");
    N28.set_caption("تراز");
    N29.set_caption("تراز كل");
    N30.set_caption("تراز معين");
    N32.set_caption("تراز تفصيلي");
    N33.set_caption("تراز ريز تفصيلي");
    N106.set_caption("تراز انتخابي");
    N34.set_caption("تراز تفصيلي مستقل");
    N35.set_caption("تراز عمليات");
    N50.set_caption("تراز ريزتفصيلي مستقل");
    N111.set_caption("تراز ريز تفصيلي مستقل1");
    N211.set_caption("تراز ريزتفصيلي مستقل2");
    N311.set_caption("تراز ريزتفصيلي مستقل3");
    N411.set_caption("تراز ريزتفصيلي مستقل4");
    N54.set_caption("تراز ريزتفصيلي مستقل5");
    N64.set_caption("تراز ريزتفصيلي مستقل6");
    d3.set_caption("مرور حساب ها");
    N83.set_caption("تراز 8 ستوني");
    N36.set_caption("حساب هاي كل");
    N37.set_caption("حساب هاي معين");
    N57.set_caption("حساب هاي تفصيلي");
    N100.set_caption("حساب هاي ريز تفصيلي");
    N38.set_caption("دفاتر");
    N39.set_caption("دفتر روزنامه");
    N40.set_caption("دفتر كل");
    N43.set_caption("دفتر معين");
    N44.set_caption("دفتر تفصيلي");
    N45.set_caption("دفتر ريز تفصيلي");
    N46.set_caption("عناوين حساب");
    N47.set_caption("كل و معين");
    N48.set_caption("تفصيل");
    N49.set_caption("ريز تفصيل");
    N115.set_caption("فروش");
    N116.set_caption("فاکتور فروش");
    N118.set_caption("مغايرت بانکي");
    N58.set_caption("تغيير سربرگ گزارشات");
    N7.set_caption("امكانات");
    N15.set_caption("تغيير سال مالي جاري");
    N16.set_caption("صدور سند افتتاحيه");
    N17.set_caption("صدور سند اختتاميه");
    N117.set_caption("ثبت صورتحساب بانکي");
    N86.set_caption("جستجو");
    N19.set_caption("تهيه نسخه پشتيبان از اطلاعات");
    N20.set_caption("بازيابي اطلاعات از نسخه پشتيبان");
    N79.set_caption("دفترچه تلفن");
    N76.set_caption("مديريت كاربرهاي سيستم");
    N105.set_caption("تغيير رمز عبور");
    N77.set_caption(" خروج و تغيير كاربر (Switch User)");
    N99.set_caption("هشدار دهنده چك هاي سررسيد شده");
    N67.set_caption("خاموش كردن سيستم");
    N78.set_caption("خروج از سيستم حسابداري مالي");
    Restart1.set_caption("  راه انداري مجدد (Restart)");
    Shutdown1.set_caption("خاموش كردن سيستم (Shutdown)");
    Logoff1.set_caption("خروج و تغيير كاربر ويندوز (Logoff)");
    N60.set_caption("کمک");
    N104.set_caption("راهنماي  سيستم");
    auto modal = [this](forms::Form& form) { return [&form] { form.show_modal(); }; };

    N6.on_click = modal(prog.frmSanad);
    N10.on_click = modal(prog.frmSStatus);
    N11.on_click = modal(prog.frmDelS);
    N127.on_click = modal(prog.frmMergSanad);
    N12.on_click = modal(prog.frmChangeSno);
    N84.on_click = modal(prog.frmCopy);
    N13.on_click = modal(prog.frmFixer);
    N14.on_click = [this] {
        prog.frmFilter.set_alpha_blend(false);
        prog.frmFilter.show();
    };
    N124.on_click = modal(prog.frmReplaceCode);
    N103.on_click = [this] { SortBySDate(prog).N103Click(); };

    // The group editors are made for one use and freed once closed.
    N125.on_click = [this] { TfrmGrp::open_for_one_use(prog); };
    N126.on_click = [this] { TfrmTg::open_for_one_use(prog); };
    N2.on_click = modal(prog.frmKol);
    N3.on_click = modal(prog.frmMoein);
    N4.on_click = [this] {
        prog.frmTafsil.intTLevel = 1;
        prog.frmTafsil.lblLevel.set_caption("1");
        prog.frmTafsil.show_modal();
    };
    N23.on_click = [this] {
        prog.frmTafsil.intTLevel = 2;
        prog.frmTafsil.lblLevel.set_caption("2");
        prog.frmTafsil.show_modal();
    };
    N122.on_click = modal(prog.frmCompany);
    N123.on_click = modal(prog.frmDes);

    N121.on_click = modal(prog.frmUnit);
    N108.on_click = modal(prog.frmKala);
    N109.on_click = modal(prog.frmCust);

    N25.on_click = [this] {
        rebuild_level1_placeholder();
        prog.frmOR.txtuS.set_text(std::to_string(prog.frmSanad.calc_s_number() - 1));
        prog.frmOR.pnlSanad.set_visible(true);
        prog.frmOR.set_caption("گزارش اسناد حسابداري");
        prog.frmOR.show_modal();
    };
    N26.on_click = [this] {
        const std::string today = MiladyToShamsi(date_value(services().now()));
        prog.frmOR.cmbMonth.set_text(month_names.at(static_cast<std::size_t>(std::stoi(today.substr(3, 2)) - 1)));
        prog.frmOR.pnlKS.set_visible(true);
        prog.frmOR.set_caption("گزارش خلاصه اسناد صادره");
        prog.frmOR.show_modal();
    };
    N69.on_click = [this] {
        prog.frmSPar.set_caption("ليست اسناد پرداختني");
        prog.frmSPar.boolpar = true;
        prog.frmSPar.show_modal();
    };
    N70.on_click = [this] {
        prog.frmSPar.set_caption("ليست اسناد دريافتني");
        prog.frmSPar.boolpar = false;
        prog.frmSPar.show_modal();
    };
    N98.on_click = modal(prog.frmExpiredCheqs);
    N55.on_click = [this] {
        prog.frmTafMos.pnlT.set_visible(false);
        prog.frmTafMos.btnShowMande.set_visible(true);
        prog.frmTafMos.set_caption("گزارش گردش حساب تفصيلي");
        prog.frmTafMos.strTafLevel = "1";
        prog.frmTafMos.show_modal();
    };
    N56.on_click = [this] {
        prog.frmTafMos.pnlT.set_visible(false);
        prog.frmTafMos.btnShowMande.set_visible(true);
        prog.frmTafMos.set_caption("گزارش گردش حساب ريزتفصيلي");
        prog.frmTafMos.strTafLevel = "2";
        prog.frmTafMos.show_modal();
    };
    N29.on_click = [this] {
        prog.frmTKol.set_caption("گزارش تراز کل");
        prog.frmTKol.btnBackToTKol.set_visible(false);
        intTarazKind = 1;
        prog.frmTKol.show();
    };
    N30.on_click = [this] {
        prog.frmTKol.pnlK.set_visible(true);
        prog.frmTKol.btnShow.set_visible(false);
        prog.frmTKol.btnShowMoein.set_visible(true);
        prog.frmTKol.btnBackToTKol.set_visible(true);
        prog.frmTKol.init_Kcombos();
        prog.frmTKol.set_caption("تراز معين");
        intTarazKind = 2;
        prog.frmTKol.show();
    };
    N32.on_click = [this] {
        prog.frmTTafsil.set_caption("گزارش تراز تفصيلي");
        prog.frmTTafsil.btnBackToMoein.set_visible(true);
        prog.frmTTafsil.btnBackToTafsil.set_visible(false);
        intTarazKind = 3;
        prog.frmTTafsil.show();
    };
    N33.on_click = [this] {
        prog.frmTTafsil.btnShowTafsil.set_visible(true);
        prog.frmTTafsil.set_caption("گزارش تراز ريز تفصيلي");
        prog.frmTTafsil.btnBackToMoein.set_visible(false);
        prog.frmTTafsil.btnBackToTafsil.set_visible(true);
        prog.frmTTafsil.pnlT.set_visible(true);
        intTarazKind = 4;
        prog.frmTTafsil.show();
    };
    N106.on_click = modal(prog.frmTarazEntekhabi);
    N34.on_click = [this] {
        prog.frmTafMos.strTafLevel = "1";
        prog.frmTafMos.set_caption("گزارش تراز تفصيلي مستقل");
        prog.frmTafMos.show_modal();
    };
    N50.on_click = [this] {
        prog.frmTafMos.strTafLevel = "2";
        prog.frmTafMos.set_caption("گزارش تراز ريزتفصيلي مستقل");
        prog.frmTafMos.btnShowRizTafMos.set_visible(true);
        prog.frmTafMos.show_modal();
    };
    for (auto [item, level] : independent_detail_items())
        item->on_click = [this, level = level] {
            prog.frmTafMos.strTafLevel = std::to_string(level);
            prog.frmTafMos.show_modal();
        };
    d3.on_click = modal(prog.frmRvTKol);
    N36.on_click = [this] {
        prog.frmTkol8.Label7.set_caption("گزارش تراز كل 8 ستوني ");
        prog.frmTkol8.show_modal();
    };
    N37.on_click = [this] {
        prog.frmTkol8.Label7.set_caption("گزارش تراز معين 8 ستوني ");
        prog.frmTkol8.btnMoeinShow.set_visible(true);
        prog.frmTkol8.show_modal();
    };
    N57.on_click = [this] {
        prog.frmTMoein8.set_caption("گزارش تراز تفصيلي 8 ستوني");
        prog.frmTMoein8.show_modal();
    };
    N100.on_click = [this] {
        prog.frmTMoein8.set_caption("گزارش تراز ريز تفصيلي 8 ستوني");
        prog.frmTMoein8.btnRize8Col.set_visible(true);
        prog.frmTMoein8.show_modal();
    };
    N39.on_click = [this] {
        prog.frmRuzname.set_caption("گزارش دفتر روزنامه");
        prog.frmRuzname.show_modal();
    };
    N35.on_click = [this] {
        prog.frmTAmaliyat.set_caption("گزارش تراز عمليات");
        prog.frmTAmaliyat.show_modal();
    };
    N40.on_click = [this] {
        prog.frmORDaftar.set_caption("گزارش دفتر کل");
        intDaftarKind = 1;
        prog.frmORDaftar.show();
    };
    N43.on_click = [this] {
        prog.frmDaftMoein.set_caption("گزارش دفتر معين");
        intDaftarKind = 2;
        prog.frmDaftMoein.show();
    };
    N44.on_click = [this] {
        prog.frmDaftTaf.set_caption("گزارش دفتر تفصيلي");
        prog.frmDaftTaf.strTafLevel = "1";
        intDaftarKind = 3;
        prog.frmDaftTaf.show();
    };
    N45.on_click = [this] {
        prog.frmDaftRizTaf.set_caption("گزارش دفتر ريز تفصيلي");
        prog.frmDaftRizTaf.strTafLevel = "2";
        intDaftarKind = 4;
        prog.frmDaftRizTaf.show();
    };
    N47.on_click = [this] {
        prog.frmOR.set_caption("گزارش عناوين حساب ها");
        prog.frmOR.pnlKM.set_visible(true);
        prog.frmOR.show_modal();
    };
    N48.on_click = [this] {
        prog.frmOR.pnlT.set_visible(true);
        prog.frmOR.strTL = "1";
        prog.frmOR.show_modal();
    };
    N49.on_click = [this] {
        prog.frmOR.pnlT.set_visible(true);
        prog.frmOR.strTL = "2";
        prog.frmOR.show_modal();
    };
    N116.on_click = modal(prog.frmFactRep);
    N118.on_click = modal(prog.frmConflictRep);
    N58.on_click = modal(prog.frmRepTitle);

    N15.on_click = modal(prog.frmCurrentYear);
    // The choosing windows hand over to their voucher windows once they are closed.
    N16.on_click = [this] { prog.frmStarting.show_choice(); };
    N17.on_click = [this] { prog.frmEnding.show_choice(); };
    N117.on_click = modal(prog.frmBList);
    N86.on_click = modal(prog.frmSearch);
    N19.on_click = [this] { backup_manual(); };
    N20.on_click = [this] { restore_hand_over(); };
    N79.on_click = [this] { start_phone_book(); };
    N76.on_click = modal(prog.frmPassword);
    N105.on_click = modal(prog.frmChangePass);
    N77.on_click = [this] { log_out_and_switch_user(); };
    N99.on_click = modal(prog.frmAlarmExpired);
    N78.on_click = [this] {
        m_close_directly = true;
        close();
    };
    Restart1.on_click = [this] { services().desktop(ui::DesktopRequest::Restart); };
    Shutdown1.on_click = [this] { services().desktop(ui::DesktopRequest::ShutDown); };
    Logoff1.on_click = [this] { services().desktop(ui::DesktopRequest::LogOff); };
    N104.on_click = [this] { open_help({}); };
}

std::vector<std::pair<forms::MenuItem*, int>> TfrmMain::independent_detail_items()
{
    return { { &N111, 3 }, { &N211, 4 }, { &N311, 5 }, { &N411, 6 }, { &N54, 7 }, { &N64, 8 } };
}

void TfrmMain::init_menues(std::int32_t L)
{
    if (L == 0) {
        services().message_box(kNoLevels, "", ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    if (L == 1) {
        for (forms::MenuItem* item : { &N23, &N49, &N50, &N100 })
            item->set_visible(false);
        prog.frmOR.chk4Level.set_visible(false);
    } else if (L == 2) {
        N100.set_visible(true);
        prog.frmOR.chk4Level.set_visible(true);
    }
    for (auto [item, level] : independent_detail_items())
        item->set_visible(L >= level);
}

void TfrmMain::build_ribbon()
{
    using Act = RibbonAction;
    struct Item {
        const char* page;
        const char* group;
        const char* caption;
        RibbonAction action;
    };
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
        { "تعاریف اولیه", "عناوین حسابها", "بهینه سازی(&T)", Act::window_(prog.frmDbOptimizer, { &N76 }) },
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
        { "تراز حسابها", "تراز 8 ستونی", "واقعه نگار(&V)", Act::window_(prog.frmLogger, { &N76 }) },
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
        { "امکانات", "عملیات مالی", "ورود کد دریافتنی و پرداختنی(&X)", Act::window_(prog.frmDarPar, { &N76 }) },
        { "امکانات", "عملیات مالی", "مدیریت محیط های کاری(&Y)", Act::window_(prog.frmWorkPlace, { &N76 }) },
        { "امکانات", "پشتیبان گیری", "بازیابی اطلاعات از نسخه پشتیبان(&Y)", Act::command_(N20, { &N20 }) },
        { "امکانات", "پشتیبان گیری", "تهیه پشتیبان از تمام محیط های کاری(&X)", Act::backup_all({ &N19 }) },
        { "امکانات", "پشتیبان گیری", "تهیه نسخه پشتیبان از اطلاعات(&Z)", Act::command_(N19, { &N19 }) },
        { "امکانات", "ناحیه کاربری", "تغییر رمز عبور(&Y)", Act::command_(N105, { &N105 }) },
        { "امکانات", "ناحیه کاربری", "واقعه نگار(&X)", Act::window_(prog.frmLogger, { &N76 }) },
        { "امکانات", "ناحیه کاربری", "مدیریت کاربران سیستم(&Z)", Act::command_(N76, { &N76 }) },
        { "امکانات", "خروج", "خروج و تغییر کاربر (Switch User)(&S)", Act::command_(N77, { &N77 }) },
        { "امکانات", "خروج", "خروج(&Z)", Act::command_(N78, { &N78 }) },
        { "راهنما", "راهنما", "راهنمای ولموران(&Z)", Act::command_(N104, { &N104 }) },
        { "راهنما", "راهنما", "درباره ولموران(&Y)", Act::disabled() },
        { "راهنما", "به روز رسانی", "بررسی برای به روز رسانی(&X)", Act::disabled() },
        { "راهنما", "به روز رسانی", "پیام به روز رسانی کوئنفور(&Z)", Act::disabled() },
        { "راهنما", "پشتیبانی", "ثبت درخواست پشتیبانی در سامانه اینترنتی(&Z)", Act::support() },
        { "امور مالی", "حساب های بانکی", "تعریف حسابهای بانکی(&Z)", Act::window_(prog.frmBanks, { &N76 }) },
        { "امور مالی", "اسناد دریافتی", "مدیریت اسناد دریافتنی(&Z)", Act::window_(prog.frmDarCheqsGrid, { &N76 }) },
        { "امور مالی", "دریافت / پرداخت", "ثبت دریافت / پرداخت(&Y)", Act::window_(prog.frmDP, { &N76 }) },
        { "امور مالی", "دریافت / پرداخت", "مشاهده دریافت / پرداخت ها(&X)", Act::window_(prog.frmDPGrid, { &N76 }) },
        { "امور مالی", "دریافت / پرداخت", "تعریف هزینه ها(&Z)", Act::window_(prog.frmCost, { &N76 }) },
        { "عملیات پایان سال", "بستن حساب ها", "صدور سند اختتامیه(&Y)", Act::command_(N17, { &N17 }) },
        { "عملیات پایان سال", "بستن حساب ها", "صدور سند افتتاحیه(&Z)", Act::command_(N16, { &N16 }) },
        { "عملیات پایان سال", "بستن حساب ها", "حسابهایی که ماهیت آنها رعایت نشده است(&W)", Act::window_(prog.frmTeydorehProblems, { &N76 }) },
        { "عملیات پایان سال", "بستن حساب ها", "سود و زیان(&X)", Act::window_(prog.frmSoodZiyan, { &N76 }) },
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
    int index = 0;
    for (const auto& [caption, action] : menu) {
        forms::MenuItem& entry = dxBarApplicationMenu1.add_item("dxAppMenuItem" + std::to_string(++index), caption);
        entry.on_click = [action = action] {
            if (action.allowed())
                action.command->click();
        };
    }
}

void TfrmMain::add_ribbon_item(const std::string& page, const std::string& group, const std::string& caption,
                               const RibbonAction& action)
{
    forms::TabSheet* sheet = nullptr;
    for (const auto& existing : m_ribbon_pages)
        if (existing->caption() == page)
            sheet = existing.get();
    if (!sheet) {
        m_ribbon_pages.push_back(
            std::make_unique<forms::TabSheet>(dxRibbon1, "rbnPage" + std::to_string(m_ribbon_pages.size() + 1)));
        sheet = m_ribbon_pages.back().get();
        sheet->set_caption(page);
    }
    forms::GroupBox* box = nullptr;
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
            prog.frmFilter.set_alpha_blend(false);
            if (N14.visible())
                N14.click();
            break;
        case RibbonAction::Kind::Support:
            open_support_page();
            break;
        case RibbonAction::Kind::BackupAll:
            backup_all_workplaces();
            break;
        case RibbonAction::Kind::Disabled:
            break;
        }
    };
}

forms::Button* TfrmMain::ribbon_button(const std::string& page, const std::string& group,
                                       const std::string& caption) const
{
    for (const auto& button : m_ribbon_buttons) {
        const auto& box = static_cast<const forms::GroupBox&>(*button->parent_control());
        const auto& sheet = static_cast<const forms::TabSheet&>(*box.parent_control());
        if (button->caption() == caption && (group.empty() || box.caption() == group)
            && (page.empty() || sheet.caption() == page))
            return button.get();
    }
    return nullptr;
}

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
    auto forward = [](forms::MenuItem& command) {
        return [&command] {
            if (command.visible())
                command.click();
        };
    };
    for (const auto& [caption, command] : entries)
        pupTray.add_item("mnuTray" + command->name(), caption).on_click = forward(*command);
    forms::MenuItem& sub = pupTray.add_item("mnuTrayShutDown", "خاموش كردن سيستم");
    for (const auto& [caption, command] : shut_down)
        sub.add_item("mnuTray" + command->name(), caption).on_click = forward(*command);
}
