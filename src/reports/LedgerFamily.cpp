/*
 * Drives the ledger windows' account boxes and filter: a code box and a name box work as a pair,
 * and choosing one account decides which lists the next boxes offer. Enter, a pick from the list
 * and leaving a box each run the rules given for that box. The pairing rests on position:
 * fill_lists adds code and name from the same row, so equal indexes mean the same account.
 * LowerLedger puts these parts into a window base, which fills the general accounts at each show
 * and sends Enter in the last range box to the Show button.
 */
#include "reports/LedgerFamily.h"

#include "reports/LevelReports.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

#include <cctype>

namespace ledger_family {

namespace {

// Letters are folded one byte at a time by the C locale's rules. The cast to unsigned char
// matters, since std::tolower is undefined for the negative values that bytes above 127 can have
// as plain char.
bool same_text_ignoring_case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A rule may be left empty, and calling an empty std::function throws, so rules go through here.
void run(const std::function<void()>& f)
{
    if (f)
        f();
}

// The handlers keep references to the partner and to in_enter, so both must live as long as the
// box can raise events.
void wire_box(forms::ComboBox& box, forms::ComboBox& partner, BoxRules rules, bool& in_enter)
{
    // A pick pairs by index instead of by text, so two accounts with the same name still get their
    // own codes. The partner is set before the rule runs, because the rule may read either box.
    box.on_select = [&box, &partner, picked = rules.picked] {
        partner.set_item_index(box.item_index());
        run(picked);
    };
    box.on_key_down = [&box, &partner, rules, &in_enter](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        // An empty box is no failed lookup: it has a rule of its own, usually a move to another
        // box, and the partner is left alone.
        if (box.text().empty()) {
            run(rules.empty_enter);
            return;
        }
        // The rules below may move the focus, which raises this box's on_exit while Enter is still
        // being handled. The flag keeps that handler from looking the text up and running the
        // rules a second time.
        in_enter = true;
        if (set_partner(box, partner)) {
            run(rules.found);
            run(rules.next);
        } else {
            // The rule runs first, then the text is selected so that the next key typed replaces
            // the unknown entry.
            run(rules.missed);
            box.select_all();
        }
        in_enter = false;
    };
    if (rules.leave)
        box.on_exit = [&box, &partner, rules, &in_enter] {
            if (in_enter)
                return;
            // The partner is brought in line on every ordinary exit, even when neither rule is to
            // run. An emptied box normally matches no item, so its partner is emptied too.
            if (set_partner(box, partner)) {
                if (rules.leave_runs_found)
                    run(rules.found);
            } else if (rules.leave_runs_missed) {
                run(rules.missed);
            }
        };
}

}  // namespace

// Both boxes share one flag, so an Enter in either of them silences the exit handlers of both. The
// code box takes digits only, up to the length of an int; the name box passes its keys through
// arabic_letters.
void wire_pair(forms::ComboBox& code, forms::ComboBox& name, BoxRules code_rules, BoxRules name_rules, bool& in_enter)
{
    code.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    code.set_max_length(forms::WholeNumber::Int);
    name.on_key_press = [](forms::KeyPressEvent& e) { forms::arabic_letters(e); };
    wire_box(code, name, std::move(code_rules), in_enter);
    wire_box(name, code, std::move(name_rules), in_enter);
}

// Enter leads from the general pair to the subsidiary pair and on to first_detail. An empty code
// box passes to its name box; an empty general name goes back to the code, while an empty
// subsidiary name starts the report. The parameter run hides the helper of the same name here.
void wire_general_and_subsidiary(forms::ComboBox& cmbKno, forms::ComboBox& cmbKname, forms::ComboBox& cmbMno,
                                 forms::ComboBox& cmbMname, forms::Edit& first_detail, std::function<void()> moein_lists,
                                 std::function<void()> tafsil_lists, std::function<void()> run, bool& in_enter)
{
    // With an unknown general account, the old subsidiary lists would offer accounts of another
    // one, so lists and texts both go.
    auto moein_missed = [&cmbMno, &cmbMname] {
        clear(cmbMno);
        clear(cmbMname);
    };
    auto to_moein = [&cmbMno] { cmbMno.set_focus(); };
    wire_pair(cmbKno, cmbKname,
              { .empty_enter = [&cmbKname] { cmbKname.set_focus(); }, .found = moein_lists, .next = to_moein,
                .missed = moein_missed, .picked = moein_lists },
              { .empty_enter = [&cmbKno] { cmbKno.set_focus(); }, .found = moein_lists, .next = to_moein,
                .missed = moein_missed, .picked = moein_lists },
              in_enter);
    auto to_detail = [&first_detail] { first_detail.set_focus(); };
    // Leaving a subsidiary box runs neither found nor missed, so the detail lists are refilled
    // only by Enter or a pick.
    wire_pair(cmbMno, cmbMname,
              { .empty_enter = [&cmbMname] { cmbMname.set_focus(); }, .found = tafsil_lists, .next = to_detail,
                .picked = tafsil_lists, .leave_runs_found = false, .leave_runs_missed = false },
              { .empty_enter = run, .found = tafsil_lists, .next = to_detail, .picked = tafsil_lists,
                .leave_runs_found = false, .leave_runs_missed = false },
              in_enter);
}

// Finds the box's text in its own list and shows the partner's item at the same index. If "12" is
// item 3 of the codes, the partner shows item 3 of the names. The first match wins, so a name
// typed by hand that occurs twice gives the first code.
bool set_partner(const forms::ComboBox& box, forms::ComboBox& partner)
{
    const auto& items = box.items().items();
    // An index beyond the end of the partner's list does not count as a match, and the search goes
    // on.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (same_text_ignoring_case(items[i], box.text()) && static_cast<int>(i) < partner.items().count()) {
            partner.set_text(partner.items()[static_cast<int>(i)]);
            return true;
        }
    // A partner left standing would show the name of another account beside the unknown code.
    partner.set_text("");
    return false;
}

void clear(forms::ComboBox& box)
{
    box.items().clear();
    box.set_text("");
}

// Unlike clear, this keeps the items, so the user can still pick from the lists.
void clear_texts(const std::vector<forms::ComboBox*>& boxes)
{
    for (auto* box : boxes)
        box->set_text("");
}

// A box that cannot take the focus at the moment is made its owner's active control instead. The
// text is selected either way.
void focus_selected(forms::Edit& box)
{
    if (box.can_focus())
        box.set_focus();
    else
        box.owner().set_active_control(&box);
    box.select_all();
}

void focus_range(const FilterBoxes& f)
{
    (f.by_date() ? static_cast<forms::Edit&>(f.txtDF) : f.txtSF).set_focus();
}

// For windows that react to picks alone. A new general account refills the subsidiary lists and
// empties the detail texts, which belonged to the old account; a new subsidiary account only
// empties the detail texts.
void wire_chain_picks(forms::ComboBox& cmbKno, forms::ComboBox& cmbKname, forms::ComboBox& cmbMno,
                      forms::ComboBox& cmbMname, forms::ComboBox& cmbTno, forms::ComboBox& cmbTname,
                      std::function<void()> moein_lists)
{
    auto kol_chosen = [&cmbTno, &cmbTname, moein_lists](forms::ComboBox& chosen, forms::ComboBox& partner) {
        // The partner comes first: after a pick by name the code box still holds the old code, and
        // moein_lists, which gets no arguments, may read it.
        partner.set_item_index(chosen.item_index());
        moein_lists();
        clear_texts({ &cmbTno, &cmbTname });
    };
    cmbKno.on_select = [&cmbKno, &cmbKname, kol_chosen] { kol_chosen(cmbKno, cmbKname); };
    cmbKname.on_select = [&cmbKno, &cmbKname, kol_chosen] { kol_chosen(cmbKname, cmbKno); };
    auto moein_chosen = [&cmbTno, &cmbTname](forms::ComboBox& chosen, forms::ComboBox& partner) {
        partner.set_item_index(chosen.item_index());
        clear_texts({ &cmbTno, &cmbTname });
    };
    cmbMno.on_select = [&cmbMno, &cmbMname, moein_chosen] { moein_chosen(cmbMno, cmbMname); };
    cmbMname.on_select = [&cmbMno, &cmbMname, moein_chosen] { moein_chosen(cmbMname, cmbMno); };
    cmbTno.on_select = [&cmbTno, &cmbTname] { cmbTname.set_item_index(cmbTno.item_index()); };
    cmbTname.on_select = [&cmbTno, &cmbTname] { cmbTno.set_item_index(cmbTname.item_index()); };
}

// Runs a query whose first column is the code and second the name. Only the items are cleared
// here, not the texts. Each row goes into every box given, which keeps the indexes of codes and
// names equal as set_partner and the picks need.
void fill_lists(db::Query& q, const std::string& sql, const report_filter::Bindings& values,
                const std::vector<forms::ComboBox*>& codes, const std::vector<forms::ComboBox*>& names)
{
    for (auto* box : codes)
        box->items().clear();
    for (auto* box : names)
        box->items().clear();
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    report_filter::bind(q, values);
    q.open();
    for (; !q.eof(); q.next()) {
        for (auto* box : codes)
            box->items().add(q.field(0).as_string());
        for (auto* box : names)
            box->items().add(q.field(1).as_string());
    }
}

void general_lists(db::Query& q, forms::ComboBox& code, forms::ComboBox& name)
{
    // Sorted by name, so the code list follows the names' order and not that of the numbers.
    fill_lists(q, "select \"K#\", \"KName\" from \"Kol\" order by \"KName\"", {}, { &code }, { &name });
}

void subsidiary_lists(db::Query& q, const std::string& kol, const std::vector<forms::ComboBox*>& codes,
                      const std::vector<forms::ComboBox*>& names)
{
    // Texts are emptied as well as items, and before the digit check, so a code that names no
    // account leaves the boxes blank.
    for (auto* box : codes)
        clear(*box);
    for (auto* box : names)
        clear(*box);
    // A code of anything but digits names no account: nothing to ask the server.
    if (!text::all_digits(kol))
        return;
    fill_lists(q, "select \"M#\", \"MName\" from \"Moein\" where \"K#\" = :k order by \"MName\"",
               { { "k", db::to_int64(db::Value(kol)) } }, codes, names);
}

void allowed_detail_lists(db::Query& q, const std::string& kol, const std::string& moein,
                          const std::vector<forms::ComboBox*>& codes, const std::vector<forms::ComboBox*>& names)
{
    for (auto* box : codes)
        box->items().clear();
    for (auto* box : names)
        box->items().clear();
    if (!text::all_digits(kol) || !text::all_digits(moein))
        return;
    // Offers the active level-1 detail accounts, without code 0, that are linked to this general
    // and subsidiary pair through tgr and mgr. An account linked by several ids would come back
    // once for each; the grouping makes it one item.
    fill_lists(q,
               "select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\" from \"Tafsil\", \"tgr\", \"mgr\""
               " where \"Tafsil\".\"tl\" = 1 and \"Tafsil\".\"active\" = 1 and \"Tafsil\".\"T#\" <> 0"
               " and \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\""
               " and \"mgr\".\"id\" = \"tgr\".\"id\" and \"mgr\".\"K#\" = :k and \"mgr\".\"M#\" = :m"
               " group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\" order by \"Tafsil\".\"T#\"",
               { { "k", db::to_int64(db::Value(kol)) }, { "m", db::to_int64(db::Value(moein)) } }, codes, names);
}

// The bounds are compared as numbers. From 12 to 12 gives 12 with an empty upper bound, which
// stands for a single account; from 12 to 15 keeps both.
level_reports::AccountBound account_range(const std::string& column, const std::string& from, const std::string& to)
{
    const bool one = db::to_int64(db::Value(from)) == db::to_int64(db::Value(to));
    return { column, from, one ? std::string() : to };
}

bool checks_pass(forms::Form& window, const FilterBoxes& f, std::initializer_list<Check> checks)
{
    if (const auto w = report_filter::range_warning(f))
        return level_reports::warn(window, *w);
    // The window's own checks count only once the range has passed, and the first failure ends the
    // run, so the list's order decides which warning the user sees.
    for (const auto& c : checks)
        if (!c.ok) {
            level_reports::warn(window, c.warning);
            c.focus.set_focus();
            return false;
        }
    return true;
}

// Callers may pass a temporary, as LowerLedger does with filter(). The handlers therefore copy f
// or refer to the box itself, never to the parameter; first_account is held by reference and must
// outlive them.
void wire_filter(const FilterBoxes& f, forms::Edit& first_account, std::function<void()> run)
{
    auto enter_to = [](forms::Edit& box, std::function<void()> action) {
        box.on_key_down = [action](forms::KeyEvent& e) {
            if (e.key == forms::Key::Enter) {
                e.clear();
                action();
            }
        };
    };
    enter_to(f.txtSF, [&to = f.txtSU] { to.set_focus(); });
    enter_to(f.txtSU, run);
    enter_to(f.txtDF, [&to = f.txtDU] { to.set_focus(); });
    enter_to(f.txtDU, run);
    f.txtFYear.on_key_down = [f](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            f.txtUYear.set_focus();
        } else {
            report_filter::year_key(f.UpDown1, e);
        }
    };
    // From the second year box Enter goes on to the first range box of the chosen tab, so the
    // keyboard walk continues through the range and ends in run.
    f.txtUYear.on_key_down = [f](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            focus_selected(f.by_date() ? static_cast<forms::Edit&>(f.txtDF) : f.txtSF);
        } else {
            report_filter::year_key(f.UpDown2, e);
        }
    };
    for (auto* box : { &f.txtDF, &f.txtDU }) {
        box->on_click = [box] { box->select_all(); };
        box->on_enter = [box] { box->select_all(); };
    }
    // Exactly one range panel shows after a tab change. The focus goes to the account box, not
    // into the new range.
    f.TabControl1.on_change = [f, &first_account] {
        f.pnlD.set_visible(f.by_date());
        f.pnlS.set_visible(!f.by_date());
        focus_selected(first_account);
    };
    f.rbtnCurrentYear.on_click = [f] { enable_year_range(f, 0); };
    f.rbtnYearsFU.on_click = [f] { enable_year_range(f, 1); };
}

void enable_year_range(const FilterBoxes& f, int flag)
{
    f.txtFYear.set_enabled(flag != 0);
    f.txtUYear.set_enabled(flag != 0);
}

void created(const FilterBoxes& f)
{
    // The callback is held back, so the click handler that would switch the year boxes does not
    // run; the next line does it directly.
    f.rbtnCurrentYear.set_checked(true, forms::AllowCallback::No);
    enable_year_range(f, 0);
}

// Runs at each show: the voucher range and the states start afresh, but the year choice stays as
// the user left it.
void shown(const FilterBoxes& f, db::Query& q, const std::string& current_year, forms::Edit& first_account)
{
    f.txtSU.set_text(report_filter::calc_s_number(q, current_year));
    f.txtSF.set_text("1");
    f.rbBoth.set_checked(true);
    focus_selected(first_account);
}

LowerLedger::LowerLedger(Program& prog, const char* name, const char* back_caption)
    : forms::Form(prog.services, name)
    , FilterPanel(*this, { .pnlS = "pnlSNo", .pnlD = "pnlDate" })
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_help_context(159);
    // The way back comes first, the account boxes between the range and the states.
    report_filter::tab_order_from(0, { &BitBtn1 });
    // The position is read after BitBtn1 has moved to the front, because that move can shift the
    // panels behind it.
    report_filter::tab_order_from(pnlD.tab_order() + 1, { &cmbKno, &cmbKname, &cmbMno, &cmbMname });
    lay_out_filter(report_texts::kLedgerTabSanad, report_texts::kLedgerTabDate);
    btnShow.set_caption(report_texts::kShow);
    BitBtn1.set_caption(back_caption);
    Exitt.set_cancel(true);
    // The menu belongs to frmOR and is only pointed to, so that form must exist before this window
    // and outlive its use.
    set_popup_menu(&prog.frmOR.PopupMenu1);

    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    Exitt.on_click = [this] { close(); };
    ledger_family::wire_filter(filter(), cmbKno, [this] { btnShow.click(); });
}

// Tab places count up from an anchor: with cmbMname at 6, two boxes get 7 and 8. Exitt's place is
// read only after the boxes have moved. Call this before arrange, which hides and places just the
// buttons remembered in m_closes.
void LowerLedger::own_controls(std::initializer_list<forms::Control*> boxes, std::initializer_list<forms::Button*> closes)
{
    int at = cmbMname.tab_order();
    for (auto* box : boxes)
        box->set_tab_order(++at);
    at = Exitt.tab_order();
    for (auto* b : closes) {
        b->set_tab_order(++at);
        b->set_cancel(true);
        b->on_click = [this] { close(); };
        m_closes.push_back(b);
    }
}

void LowerLedger::arrange(const char* kol_caption, const char* moein_caption, std::vector<forms::Arrangement::Field> own_rows)
{
    using A = forms::Arrangement;
    lblKno.set_caption(kol_caption);
    lblMno.set_caption(moein_caption);
    // The two account rows come first and the window's own rows follow in the order given;
    // own_rows is a copy, so its rows can be moved out.
    std::vector<A::Field> accounts { { lblKno, A::row({ cmbKno, cmbKname }) }, { lblMno, A::row({ cmbMno, cmbMname }) } };
    for (auto& row : own_rows)
        accounts.push_back(std::move(row));
    // Escape's own buttons, covered on the window: nothing for a user to read or press.
    std::vector<A> buttons { btnShow };
    for (auto* b : m_closes) {
        b->set_visible(false);
        buttons.push_back(*b);
    }
    Exitt.set_visible(false);
    buttons.push_back(Exitt);
    set_arrangement(A::column({
        A::row({ BitBtn1, A::stretch() }),
        filter_arrangement(),
        A::fields(std::move(accounts)),
        A::stretch(),
        A::buttons(std::move(buttons)),
    }));
}

void LowerLedger::FormCreate()
{
    ledger_family::created(filter());
}

void LowerLedger::FormShow()
{
    // Refilling the lists may disturb the texts, so an account already entered is kept aside and
    // put back.
    const auto code = cmbKno.text(), name = cmbKname.text();
    ledger_family::general_lists(adoqTemp, cmbKno, cmbKname);
    cmbKno.set_text(code);
    cmbKname.set_text(name);
    // This comes last: it uses adoqTemp again, and it selects the text of cmbKno, which has to be
    // restored by then.
    ledger_family::shown(filter(), adoqTemp, prog.frmMain.strCurrentYear, cmbKno);
}

void LowerLedger::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear, services().now());
}

}  // namespace ledger_family
