/*
 * Runs a trial balance of one account level and shows it in a grid under a filter panel that can
 * be hidden. Activation sets the date masks and year bounds; the show button then checks the boxes
 * and has the result opened in adoqReview, which feeds the grid. adoqTemp serves the lookups and
 * list fills, each of which replaces its last result. The windows built on this one adjust it
 * through the number of account boxes and through callbacks that are looked up when used.
 */
#include "reports/ReviewGrid.h"

#include "reports/LedgerFamily.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "reports/ReviewTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

ReviewGrid::ReviewGrid(Program& prog, std::string name, Texts texts, level_reports::Level level)
    : forms::Form(prog.services, std::move(name))
    , ReviewOptions(*this, "pnlOptions")
    , FilterPanel(pnlOptions, {})
    , adoqReview(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , m_level(std::move(level))
{
    set_position(forms::Position::DesktopCenter);
    set_width(920);
    set_height(684);
    // The title row stays before the options panel in the tab order.
    report_filter::tab_order_from(0, { &lblTitle, &SpeedButton1, &btnPrint, &Bevel1 });
    lblTitle.set_caption(texts.title);
    lay_out_filter(report_texts::kTabBySanad, report_texts::kTabByDate);
    chkWithZero.set_caption(texts.with_zero);
    btnShow.set_caption(report_texts::kShow);
    btnclose.set_caption(report_texts::kClose);
    btnclose.set_cancel(true);
    btnPrint.set_caption(report_texts::kRvPrint);
    SpeedButton1.set_caption(report_texts::kRvShowOptions);
    lblKno.set_caption(report_texts::kKolCode);
    lblKname.set_caption(report_texts::kKolName);
    lblMno.set_caption(report_texts::kTTMoeinCode);
    lblMname.set_caption(report_texts::kTTMoeinName);
    lblTno.set_caption(report_texts::kTTTafsilCode);
    lblTname.set_caption(report_texts::kTTTafsilName);
    for (auto* code : { &cmbKno, &cmbMno, &cmbTno })
        code->set_max_length(forms::WholeNumber::Int);
    // With no state radio checked the filter adds no state condition, the same as with rbBoth.
    for (auto* r : { &rbTemp, &rbFix, &rbBoth })
        r->set_checked(false);

    DBGrid1.set_data_source(&adoqReview);
    DBGrid1.set_read_only(true);
    auto options = DBGrid1.options();
    options.editing = false;
    options.row_select = true;
    DBGrid1.set_options(options);
    // The column fields must be names that the trial balance statement returns; current_row reads
    // the code by this same alias and the name by "Cname".
    DBGrid1.add_column(m_level.code_alias, texts.code_title);
    // Narrow enough that the four amount columns stay in sight beside it.
    DBGrid1.add_column("Cname", texts.name_title, 220);
    for (auto [field, title] : { std::pair { "BDS", report_texts::kRvBed }, { "BSS", report_texts::kRvBes },
                                 { "bedmande", report_texts::kRvBedMande }, { "besmande", report_texts::kRvBesMande } }) {
        auto& column = DBGrid1.add_column(field, title, 110);
        column.set_alignment(forms::Alignment::Left);
        column.set_display_format(report_texts::kRvAmountFormat);
    }
    // The menu belongs to another window and is only pointed to here.
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    // Sets the button caption along with the positions, so the toggle starts from a known state.
    set_options_shown(false);
    wire_events();
}

void ReviewGrid::wire_events()
{
    on_activate = [this] { FormActivate(); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnclose.on_click = [this] { close(); };
    SpeedButton1.on_click = [this] { SpeedButton1Click(); };
    btnPrint.on_click = [this] { btnPrintClick(); };
    TabControl1.on_change = [this] { report_filter::tab_changed(filter()); };
    auto on_enter = [](forms::Edit& box, std::function<void()> action) {
        // The action is copied into the handler, which therefore stays valid after wire_events
        // returns.
        box.on_key_down = [action](forms::KeyEvent& e) {
            if (e.key != forms::Key::Enter)
                return;
            e.clear();
            action();
        };
    };
    on_enter(txtSF, [this] { txtSU.set_focus(); });
    on_enter(txtDF, [this] { txtDU.set_focus(); });
    for (forms::Edit* box : std::initializer_list<forms::Edit*> { &txtSU, &txtDU })
        on_enter(*box, [this] {
            // Tested at the key press and not at wiring time, so a derived window can still set
            // on_range_done after this constructor has run. Without it, Enter goes on to the
            // general code box.
            if (on_range_done)
                on_range_done();
            else
                ledger_family::focus_selected(cmbKno);
        });
    for (auto* box : { &txtDF, &txtDU }) {
        // The pointer is captured by value because the loop variable is gone by the time the
        // handler runs.
        box->on_click = [box] { box->select_all(); };
        box->on_enter = [box] { box->select_all(); };
    }
    wire_year_keys();
    cmbKno.on_key_down = report_filter::general_code_enter(
        adoqTemp, cmbKno, cmbKname,
        [this] {
            // The callback is wrapped and not passed directly: it is still empty while the
            // constructor wires the events, and a copy taken now would stay empty.
            if (kol_found)
                kol_found();
        },
        {}, [this] { ledger_family::focus_selected(cmbKno); });
    // Choosing by index works only while both lists hold the same account at the same place, as
    // init_Kcombos fills them.
    cmbKno.on_select = [this] { cmbKname.set_item_index(cmbKno.item_index()); };
    cmbKname.on_select = [this] { cmbKno.set_item_index(cmbKname.item_index()); };
}

// The pairs are cumulative from the top level: 2 shows the general and subsidiary boxes and hides
// the detail ones, 0 hides the whole panel. btnShowClick reads the same count, so hidden boxes are
// neither checked nor used as bounds.
void ReviewGrid::use_account_boxes(int pairs)
{
    m_pairs = pairs;
    pnlK.set_visible(pairs > 0);
    for (auto* c : std::initializer_list<forms::Control*> { &lblMno, &cmbMno, &lblMname, &cmbMname })
        c->set_visible(pairs > 1);
    for (auto* c : std::initializer_list<forms::Control*> { &lblTno, &cmbTno, &lblTname, &cmbTname })
        c->set_visible(pairs > 2);
}

void ReviewGrid::init_Kcombos()
{
    report_filter::init_Kcombos(adoqTemp, cmbKno, cmbKname);
}

// The code is converted without a test, so kol has to be a whole number here, unlike in moein_row.
void ReviewGrid::init_MComboes(const std::string& kol)
{
    ledger_family::clear(cmbMno);
    ledger_family::clear(cmbMname);
    ledger_family::fill_lists(adoqTemp, "select \"M#\", \"MName\" from \"Moein\" where \"K#\" = :k",
                              { { "k", db::to_int64(db::Value(kol)) } }, { &cmbMno }, { &cmbMname });
}

void ReviewGrid::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear, services().now());
}

// The checks run in the order range, accounts from the top level down, then year. The first one
// that fails warns and returns, leaving the rows already in the grid as they are.
void ReviewGrid::btnShowClick()
{
    if (const auto w = report_filter::range_warning(filter())) {
        level_reports::warn(*this, *w);
        return;
    }
    // The name is required as well as the code: a failed lookup empties the name box, so a code
    // that was looked up and not found stops here.
    if (m_pairs > 0 && (cmbKno.text().empty() || cmbKname.text().empty())) {
        level_reports::warn(*this, report_texts::kChooseKol);
        return;
    }
    if (m_pairs > 1 && (cmbMno.text().empty() || cmbMname.text().empty())) {
        level_reports::warn(*this, report_texts::kChooseMoein);
        return;
    }
    if (m_pairs > 2 && (cmbTno.text().empty() || cmbTname.text().empty())) {
        level_reports::warn(*this, report_texts::kChooseTafsil);
        return;
    }
    if (!report_filter::year_chosen(filter())) {
        level_reports::warn(*this, report_texts::kChooseYear);
        return;
    }
    level_reports::with_button_disabled(btnShow, [&] {
        std::vector<level_reports::AccountBound> bounds;
        const std::pair<const char*, forms::ComboBox*> boxes[] = { { "k#", &cmbKno }, { "m#", &cmbMno }, { "t#1", &cmbTno } };
        // With m_pairs at 2 the bounds are "k#" and "m#" with the texts of their code boxes; with
        // 0 there are none and the balance is not narrowed to an account.
        for (int i = 0; i < m_pairs; ++i)
            bounds.push_back({ boxes[i].first, boxes[i].second->text(), {} });
        level_reports::trial_balance(adoqReview, m_level, bounds, filter(), prog.frmMain.strCurrentYear,
                                     chkWithZero.checked(), true);
    });
}

std::optional<std::pair<std::string, std::string>> ReviewGrid::current_row()
{
    // Before the first balance is shown the query is not open, so that is tested ahead of asking
    // for its rows.
    if (!adoqReview.active() || adoqReview.is_empty())
        return std::nullopt;
    return std::pair { adoqReview.field(m_level.code_alias).as_string(), adoqReview.field("Cname").as_string() };
}

std::optional<std::pair<std::string, std::string>> ReviewGrid::moein_row(const std::string& kol, const std::string& moein)
{
    // Both codes are tested before the conversions, so a half-typed code gives no row and leaves
    // the last result of adoqTemp untouched.
    if (!text::all_digits(kol) || !text::all_digits(moein))
        return std::nullopt;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"MName\", \"Have\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
    adoqTemp.param("k") = db::to_int64(db::Value(kol));
    adoqTemp.param("m") = db::to_int64(db::Value(moein));
    adoqTemp.open();
    if (adoqTemp.is_empty())
        return std::nullopt;
    return std::pair { adoqTemp.field(0).as_string(), adoqTemp.field(1).as_string() };
}

// Overwrites the boxes of the one shared detail window and then calls its click handler, so that
// window's own checks apply. Its subsidiary lists are refilled for this general account before the
// code and name are written, so the refill cannot disturb them.
void ReviewGrid::print_detail_trial_balance(bool sub_detail)
{
    auto& w = prog.frmTTafsil;
    copy_filter_into(w);
    w.cmbKno.set_text(cmbKno.text());
    w.cmbKname.set_text(cmbKname.text());
    w.init_MComboes(cmbKno.text());
    w.cmbMno.set_text(cmbMno.text());
    w.cmbMname.set_text(cmbMname.text());
    if (!sub_detail) {
        w.btnShowClick();
        return;
    }
    w.cmbTno.set_text(cmbTno.text());
    w.cmbTname.set_text(cmbTname.text());
    w.btnShowTafsilClick();
}

void ReviewGrid::drill_filter_into(ReviewGrid& next)
{
    // The dates go into boxes that already have this year's mask: a window shown for the
    // first time would otherwise set it on activation and empty them.
    report_filter::activate(next.filter(), prog.frmMain.strCurrentYear, services().now());
    copy_filter_into(next);
    if (next.TabControl1.active_page_index() != TabControl1.active_page_index()) {
        // The tab's panel shows; which box holds the focus stays the next window's own.
        forms::Control* focused = next.active_control();
        next.TabControl1.set_active_page_index(TabControl1.active_page_index());
        report_filter::tab_changed(next.filter());
        next.set_active_control(focused);
    }
    // All three radios are copied, unchecked ones too, so a state left unchosen carries over as
    // well. Callbacks are held back so that the next window does not react to each change.
    for (auto [from, to] : { std::pair { &rbTemp, &next.rbTemp }, std::pair { &rbFix, &next.rbFix },
                             std::pair { &rbBoth, &next.rbBoth } })
        to->set_checked(from->checked(), forms::AllowCallback::No);
}

void ReviewGrid::btnPrintClick()
{
    // A window that sets no print callback has a button that does nothing; calling an empty
    // std::function would throw.
    if (print)
        print();
}

void ReviewGrid::SpeedButton1Click()
{
    // The caption doubles as the record of whether the options are shown, so it must be changed
    // only through set_options_shown.
    set_options_shown(SpeedButton1.caption() != report_texts::kRvHide);
}

// The grid gives up the room the options panel takes while it is shown.
void ReviewGrid::set_options_shown(bool shown)
{
    pnlOptions.set_visible(shown);
    SpeedButton1.set_caption(shown ? report_texts::kRvHide : report_texts::kRvShowOptions);
    // Top and height change together to hold the bottom edge still: 351 + 325 and 41 + 635 both
    // make 676.
    DBGrid1.set_top(shown ? 351 : 41);
    DBGrid1.set_height(shown ? 325 : 635);
    Bevel1.set_top(shown ? 327 : 15);
    SpeedButton1.set_top(shown ? 320 : 8);
    lblTitle.set_top(shown ? 319 : 7);
    btnPrint.set_top(shown ? 309 : 0);
}

void ReviewGrid::lay_out()
{
    using A = forms::Arrangement;
    // Every pair is listed whatever the window uses; use_account_boxes decides which are visible.
    pnlK.set_arrangement(A::fields({ { lblKno, cmbKno }, { lblKname, cmbKname }, { lblMno, cmbMno },
                                     { lblMname, cmbMname }, { lblTno, cmbTno }, { lblTname, cmbTname } },
                                   2));
    pnlOptions.set_arrangement(A::column({
        filter_arrangement(),
        pnlK,
        chkWithZero,
        A::buttons({ btnShow, btnclose }),
    }));
    // The grid takes the height the rows above it leave.
    set_arrangement(A::column({
        pnlOptions,
        A::row({ btnPrint, A::stretch(), lblTitle, SpeedButton1 }),
        Bevel1,
        A::fill(DBGrid1),
    }));
}
