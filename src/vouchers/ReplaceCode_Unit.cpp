/*
 * Moves voucher lines from one account combination to another. Each side of the window is a Side
 * with four levels of code and name boxes; look_up fills one box of a pair from the other and
 * opens or closes the level below. btnDoClick checks the boxes, asks, and hands both combinations
 * to move, which checks every resulting chain against the chart before a single update changes the
 * lines. All lookups and name lists share adoqTemp, so each must finish reading before the next
 * one starts.
 */
#include "vouchers/ReplaceCode_Unit.h"

#include "accounts/Chart.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/MaintenanceTexts.h"
#include "vouchers/VoucherNumbers.h"

#include <optional>
#include <set>
#include <tuple>

namespace {

// Lines of permanent vouchers and of closed years were reported on already: they move
// only when the user says so.
constexpr const char* kProtectedAsk =
    "ردیفهایی از اسناد قطعی یا سالهای بسته شده نیز با این کد ثبت شده اند.آیا این ردیفها هم منتقل شوند";
// The refused chains are appended to this text, each on its own line.
constexpr const char* kChainRefused = "کد جدید با ساختار حسابها سازگار نیست.عملیات انجام نشد:";

// In move a zero code means that the level was not given. A code that code_value turns into null
// does not count as zero.
bool is_zero(const std::string& code)
{
    const db::Value v = chart::code_value(code);
    return !db::is_null(v) && std::get<std::int64_t>(v) == 0;
}

}  // namespace

// The last entry of each Side is where the focus goes when no further level opens: from the old
// side to the first box of the new one, from the new side to btnDo.
TfrmReplaceCode::TfrmReplaceCode(Program& prog)
    : forms::Form(prog.services, "frmReplaceCode")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , m_old { { &txtKNo, &txtMNo, &txtTNo, &txtRTNo }, { &cmbKName, &cmbMName, &cmbTName, &cmbRTName }, &txtKNo1 }
    , m_new { { &txtKNo1, &txtMNo1, &txtTNo1, &txtRTNo1 }, { &cmbKName1, &cmbMName1, &cmbTName1, &cmbRTName1 }, &btnDo }
    , prog(prog)
{
    set_caption(maint_tx::kRepHeading);
    grpOld.set_caption(maint_tx::kRepOld);
    grpNew.set_caption(maint_tx::kRepNew);
    for (auto* label : { &lblKol, &lblKol1 }) label->set_caption(maint_tx::kRepKol);
    for (auto* label : { &lblMoein, &lblMoein1 }) label->set_caption(maint_tx::kRepMoein);
    for (auto* label : { &lblTafsil, &lblTafsil1 }) label->set_caption(maint_tx::kRepTafsil);
    for (auto* label : { &lblRiz, &lblRiz1 }) label->set_caption(maint_tx::kRepRiz);
    btnDo.set_caption(maint_tx::kRepButton);
    BitBtn1.set_caption(maint_tx::kRepExit);
    BitBtn1.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmReplaceCode::lay_out()
{
    using A = forms::Arrangement;
    // Both sides share this layout, as the level is the index into the labels, the codes and the
    // names alike.
    auto side = [](Side& s, forms::Label* const (&labels)[4]) {
        std::vector<forms::Arrangement::Field> rows;
        for (int level = 0; level < 4; ++level) rows.push_back({ *labels[level], A::row({ *s.code[level], *s.name[level] }) });
        return A::fields(std::move(rows));
    };
    forms::Label* const old_labels[4] = { &lblKol, &lblMoein, &lblTafsil, &lblRiz };
    forms::Label* const new_labels[4] = { &lblKol1, &lblMoein1, &lblTafsil1, &lblRiz1 };
    grpOld.set_arrangement(side(m_old, old_labels));
    grpNew.set_arrangement(side(m_new, new_labels));
    set_arrangement(A::column({ A::row({ grpOld, grpNew }), A::buttons({ btnDo, BitBtn1 }) }));
}

void TfrmReplaceCode::wire_events()
{
    on_show = [this] { FormShow(); };
    btnDo.on_click = [this] { btnDoClick(); };
    BitBtn1.on_click = [this] { close(); };
    for (Side* side : { &m_old, &m_new }) {
        for (int i = 0; i < 4; ++i) {
            const auto level = static_cast<Level>(i);
            forms::Edit& code = *side->code[i];
            // Enter looks up a typed code. The side and level are captured by value for each box,
            // while `code` refers to a control of the form and lives as long as the handler.
            code.on_key_press = [this, side, level, &code](forms::KeyPressEvent& e) {
                if (e.ch != "\r" || code.text().empty()) return;
                // The query for this level filters by the Kol code as well, so without one there
                // is nothing to search under.
                if (level == kMoein && side->code[kKol]->text().empty()) return;
                e.clear();
                look_up(*side, level, code.text(), false);
            };
            // Emptied by hand, a level takes the levels below it along.
            if (level != kRiz)
                code.on_change = [this, side, level, &code] {
                    // Text that look_up writes also arrives here but is not empty, so only a
                    // cleared box closes the levels below.
                    if (code.text().empty()) set_level(*side, static_cast<Level>(level + 1), false);
                };
        }
        for (int i = 0; i < 4; ++i) {
            // The old side's last name box gets its handler after the loop, where v makes the same
            // lookup.
            if (side == &m_old && i == kRiz) continue;
            const auto level = static_cast<Level>(i);
            forms::ComboBox& name = *side->name[i];
            name.on_select = [this, side, level, &name] { look_up(*side, level, name.text(), true); };
        }
    }
    cmbRTName.on_select = [this] { v(); };
}

// ---- lookups ------------------------------------------------------------------------------

void TfrmReplaceCode::ret_Kol(const std::string& text, bool by_name) { look_up(m_old, kKol, text, by_name); }
void TfrmReplaceCode::ret_Moein(const std::string& text, bool by_name) { look_up(m_old, kMoein, text, by_name); }
void TfrmReplaceCode::ret_Tafsil(const std::string& text, bool by_name) { look_up(m_old, kTafsil, text, by_name); }
void TfrmReplaceCode::ret_Riz_Tafsil(const std::string& text, bool by_name) { look_up(m_old, kRiz, text, by_name); }
// From here on the same four lookups work on the new side.
void TfrmReplaceCode::ret_Kol1(const std::string& text, bool by_name) { look_up(m_new, kKol, text, by_name); }
void TfrmReplaceCode::ret_Moein1(const std::string& text, bool by_name) { look_up(m_new, kMoein, text, by_name); }
void TfrmReplaceCode::ret_Tafsil1(const std::string& text, bool by_name) { look_up(m_new, kTafsil, text, by_name); }
void TfrmReplaceCode::ret_Riz_Tafsil1(const std::string& text, bool by_name) { look_up(m_new, kRiz, text, by_name); }

void TfrmReplaceCode::v()
{
    look_up(m_old, kRiz, cmbRTName.text(), true);
}

// Finds the row for a code or a name, writes the other half of the pair and decides what opens
// next. When nothing is found, the typed text stays, selected for correction, and the levels below
// are closed.
void TfrmReplaceCode::look_up(Side& side, Level level, const std::string& text, bool by_name)
{
    forms::Edit& code = *side.code[level];
    forms::ComboBox& name = *side.name[level];
    // The box the user worked in; it gets the focus back when the lookup fails.
    forms::Edit& typed = by_name ? static_cast<forms::Edit&>(name) : code;
    // All lower levels depend on the Kol code, so they close before the search and stay closed if
    // it fails.
    if (level == kKol) set_level(side, kMoein, false);

    adoqTemp.close();
    adoqTemp.sql().clear();
    switch (level) {
    case kKol:
        // Each query returns the code first and the name second, with "Have" third where the table
        // is asked for it; the reading below relies on those positions.
        adoqTemp.sql().add("select \"K#\", \"KName\" from \"Kol\" where " + std::string(by_name ? "\"KName\"" : "\"K#\"") + " = :v");
        break;
    case kMoein:
        adoqTemp.sql().add("select \"M#\", \"MName\", \"Have\" from \"Moein\" where \"K#\" = :k and "
                           + std::string(by_name ? "\"MName\"" : "\"M#\"") + " = :v");
        adoqTemp.param("k") = chart::code_value(side.code[kKol]->text());
        break;
    case kTafsil:
    case kRiz:
        adoqTemp.sql().add("select \"T#\", \"TName\", \"Have\" from \"Tafsil\" where \"tl\" = :l and "
                           + std::string(by_name ? "\"TName\"" : "\"T#\"") + " = :v");
        // "Tafsil" holds both kinds of account: "tl" is 1 for the third level and 2 for the
        // fourth.
        adoqTemp.param("l") = std::int64_t { level == kTafsil ? 1 : 2 };
        break;
    }
    // A name can fit several rows. Just the first row is read, so sorting by the code column makes
    // the choice predictable.
    adoqTemp.sql().add("order by 1");
    adoqTemp.param("v") = by_name ? db::Value { text } : chart::code_value(text);
    adoqTemp.open();
    if (adoqTemp.is_empty()) {
        adoqTemp.close();
        // kKol has closed its lower levels already, and kRiz has none.
        if (level == kMoein || level == kTafsil) set_level(side, static_cast<Level>(level + 1), false);
        typed.set_focus();
        typed.select_all();
        return;
    }
    // The values are copied out here because adoqTemp is closed next and used again by the list
    // filling below.
    const std::string found_code = adoqTemp.field(0).as_string();
    const std::string found_name = adoqTemp.field(1).as_string();
    // The level tests must come first: the kKol query has no third column to read, and below kRiz
    // there is no level to open.
    const bool has_next = level != kKol && level != kRiz && adoqTemp.field(2).as_string() == chart::has_yes;
    adoqTemp.close();
    if (by_name) code.set_text(found_code);
    else name.set_text(found_name);

    forms::Control* focus = side.next_stop;
    if (level == kKol) {
        set_level(side, kMoein, true);
        // Needs the Kol code in its box, as the list is filled from there. After a lookup by name
        // that code was written a few lines above.
        if (&side == &m_old) init_Moein_From_Kol();
        else init_Moein_From_Kol1();
        focus = side.code[kMoein];
    } else if (level != kRiz) {
        const auto below = static_cast<Level>(level + 1);
        // The level below opens only if the row found says it has one; otherwise it closes and the
        // focus goes to next_stop.
        set_level(side, below, has_next);
        if (has_next) focus = side.code[below];
    }
    focus->set_focus();
    if (level == kKol) side.code[kMoein]->select_all();
}

// Empties the boxes of a level and sets whether they can be used. Closing kMoein also closes
// kTafsil and kRiz, while opening kMoein touches kMoein alone.
void TfrmReplaceCode::set_level(Side& side, Level level, bool enabled)
{
    // A level that closes takes every level below it along.
    for (int l = level; l <= (enabled ? level : kRiz); ++l) {
        // The callback is held back because on_change treats an empty code as cleared by hand and
        // would call set_level again for the levels below.
        side.code[l]->set_text("", forms::AllowCallback::No);
        side.name[l]->set_text("");
        side.code[l]->set_enabled(enabled);
        side.name[l]->set_enabled(enabled);
    }
}

// Replaces the entries of a name box with the first column of the query. `kol` must be given
// exactly when the statement contains :k, since an empty one leaves the parameter unset.
void TfrmReplaceCode::fill_names(forms::ComboBox& box, const std::string& sql, const std::string& kol)
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add(sql);
    if (!kol.empty()) adoqTemp.param("k") = chart::code_value(kol);
    adoqTemp.open();
    std::vector<std::string> names;
    for (adoqTemp.first(); !adoqTemp.eof(); adoqTemp.next()) names.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    box.items().assign(std::move(names));
}

void TfrmReplaceCode::init_Moein_From_Kol()
{
    fill_names(cmbMName, "select \"MName\" from \"Moein\" where \"K#\" = :k order by \"MName\"", txtKNo.text());
}

void TfrmReplaceCode::init_Moein_From_Kol1()
{
    fill_names(cmbMName1, "select \"MName\" from \"Moein\" where \"K#\" = :k order by \"MName\"", txtKNo1.text());
}

void TfrmReplaceCode::init_cmbKol()
{
    for (auto* box : { &cmbKName, &cmbKName1 }) fill_names(*box, "select \"KName\" from \"Kol\" order by \"KName\"");
}

// Code 0 is left out because move uses it for a level without an account.
void TfrmReplaceCode::init_cmbTafsil()
{
    for (auto* box : { &cmbTName, &cmbTName1 })
        fill_names(*box, "select \"TName\" from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0 order by \"TName\"");
}

void TfrmReplaceCode::init_cmbRizTafsil()
{
    for (auto* box : { &cmbRTName, &cmbRTName1 })
        fill_names(*box, "select \"TName\" from \"Tafsil\" where \"tl\" = 2 and \"T#\" <> 0 order by \"TName\"");
}

// set_level is not used for kKol, since closing that level would disable the one box from which
// the others are opened.
void TfrmReplaceCode::clear_boxes()
{
    for (Side* side : { &m_old, &m_new }) {
        side->code[kKol]->set_text("", forms::AllowCallback::No);
        side->name[kKol]->set_text("");
        set_level(*side, kMoein, false);
    }
}

// These twelve are fixed calls of set_level, the first six for the old side and the rest for the
// new one.
void TfrmReplaceCode::enable_and_clear_Moein_Comboes() { set_level(m_old, kMoein, true); }
void TfrmReplaceCode::disable_and_clear_Moein_Comboes() { set_level(m_old, kMoein, false); }
void TfrmReplaceCode::enable_and_clear_Tafsil_Comboes() { set_level(m_old, kTafsil, true); }
void TfrmReplaceCode::disable_and_clear_Tafsil_Comboes() { set_level(m_old, kTafsil, false); }
void TfrmReplaceCode::enable_and_clear_Riz_Tafsil_Comboes() { set_level(m_old, kRiz, true); }
void TfrmReplaceCode::disable_and_clear_Riz_Tafsil_Comboes() { set_level(m_old, kRiz, false); }
void TfrmReplaceCode::enable_and_clear_Moein_Comboes1() { set_level(m_new, kMoein, true); }
void TfrmReplaceCode::disable_and_clear_Moein_Comboes1() { set_level(m_new, kMoein, false); }
void TfrmReplaceCode::enable_and_clear_Tafsil_Comboes1() { set_level(m_new, kTafsil, true); }
void TfrmReplaceCode::disable_and_clear_Tafsil_Comboes1() { set_level(m_new, kTafsil, false); }
void TfrmReplaceCode::enable_and_clear_Riz_Tafsil_Comboes1() { set_level(m_new, kRiz, true); }
void TfrmReplaceCode::disable_and_clear_Riz_Tafsil_Comboes1() { set_level(m_new, kRiz, false); }

// The lists are read again on each showing, so accounts added meanwhile appear. The kMoein lists
// stay empty until a Kol code is found, and clear_boxes closes all levels below kKol.
void TfrmReplaceCode::FormShow()
{
    init_cmbKol();
    cmbMName.items().clear();
    cmbMName1.items().clear();
    init_cmbTafsil();
    init_cmbRizTafsil();
    clear_boxes();
}

// ---- the move -----------------------------------------------------------------------------

bool TfrmReplaceCode::box_missing(Side& side, Level level, const char* message)
{
    // Both halves are required: a code typed without Enter was never looked up and has no name, so
    // it counts as missing.
    if (!side.code[level]->text().empty() && !side.name[level]->text().empty()) return false;
    services().message_box(message, caption(), ui::MessageKind::Confirmation, ui::Buttons::Ok);
    side.code[level]->set_focus();
    side.code[level]->select_all();
    return true;
}

// The checks stop at the first missing box, so the user gets one message at a time. The two upper
// levels are needed on both sides, the two lower ones are optional.
void TfrmReplaceCode::btnDoClick()
{
    if (box_missing(m_old, kKol, maint_tx::kRepNoOldKol) || box_missing(m_old, kMoein, maint_tx::kRepNoOldMoein)
        || box_missing(m_new, kKol, maint_tx::kRepNoNewKol) || box_missing(m_new, kMoein, maint_tx::kRepNoNewMoein))
        return;
    if (services().message_box(maint_tx::kRepAsk, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes)
        return;
    std::array<std::string, 4> was;
    std::array<std::string, 4> becomes;
    for (int l = 0; l < 4; ++l) {
        // An empty level is passed on as "0". Old boxes holding 11 and 3 with the rest empty
        // become 11, 3, 0, 0.
        was[l] = m_old.code[l]->text().empty() ? "0" : m_old.code[l]->text();
        becomes[l] = m_new.code[l]->text().empty() ? "0" : m_new.code[l]->text();
    }
    move(was, becomes);
}

// Selects the lines, asks about protected ones, checks the chains that would result, then updates
// all lines or none. The texts `match` and `protected_line` are reused by several statements, so
// that the lines checked are chosen by the same condition as the lines changed.
void TfrmReplaceCode::move(const std::array<std::string, 4>& was, const std::array<std::string, 4>& becomes)
{
    auto& book = prog.dmHoruf.ADOConnection;
    // These three arrays are indexed by level. Old and new codes need separate parameter names
    // because the update uses both in one statement.
    const char* columns[4] = { "\"k#\"", "\"m#\"", "\"t#1\"", "\"t#2\"" };
    const char* old_names[4] = { "ok", "om", "ot", "ort" };
    const char* new_names[4] = { "nk", "nm", "nt", "nrt" };

    // The old combination's lines, never those of a voucher still being typed somewhere.
    std::string match = "\"bs\".\"k#\" = :ok";
    // A zero level adds no condition: 11, 3, 0, 0 selects every line under 11-3, whatever its
    // lower codes are.
    for (int l = kMoein; l <= kRiz; ++l)
        if (!is_zero(was[l])) match += std::string(" and \"bs\".") + columns[l] + " = :" + old_names[l];
    match += " and not exists (select 1 from \"working_keys\" w where w.\"wkey\" = \"bs\".\"s#\" and w.\"syear\" = \"bs\".\"syear\")";
    // True for a line whose voucher is marked "fix", or whose year contains a header with "skind"
    // 1. The second test looks at the year alone, so one such header protects all lines of that
    // year.
    const std::string protected_line =
        "(exists (select 1 from \"hs\" h where h.\"s#\" = \"bs\".\"s#\" and h.\"syear\" = \"bs\".\"syear\" and h.\"fix\" = :yes)"
        " or exists (select 1 from \"hs\" h where h.\"syear\" = \"bs\".\"syear\" and h.\"skind\" = 1))";
    // The statements contain different sets of parameters, depending on the levels given, so just
    // the names found in each are set.
    auto bind = [&](db::Query& q) {
        for (const auto& name : q.param_names()) {
            for (int l = 0; l < 4; ++l) {
                if (name == old_names[l]) q.param(name) = chart::code_value(was[l]);
                if (name == new_names[l]) q.param(name) = chart::code_value(becomes[l]);
            }
            if (name == "yes") q.param(name) = std::string(maint_tx::kYes);
        }
    };

    // Set inside the try block but shown after it, so that no message box waits for the user while
    // the transaction is open.
    std::optional<std::string> refusal;
    try {
        // `match` refers to "working_keys", so the table has to exist before the first query runs.
        vouchers::ensure_working_keys_table(book);
        bool with_protected = false;
        {
            db::Query q(book);
            q.sql().add("select count(*) from \"bs\" where " + match + " and " + protected_line);
            bind(q);
            q.open();
            // The user is asked only when protected lines would be affected, and before the
            // transaction begins.
            if (q.field(0).as_integer() > 0)
                with_protected = services().message_box(kProtectedAsk, caption(), ui::MessageKind::Confirmation,
                                                        ui::Buttons::YesNo)
                    == ui::ModalResult::Yes;
        }
        // Any answer but Yes leaves the protected lines where they are, while the rest still move.
        if (!with_protected) match += " and not " + protected_line;

        db::Transaction unit(book);
        // Each line lands on the new codes where they are given and keeps its own below
        // them: every chain that results must be one the chart allows.
        std::set<std::tuple<std::string, std::string, std::string>> chains;
        {
            db::Query q(book);
            // The Kol code is not read because every moved line gets the new one. Distinct keeps
            // each combination to a single check, however many lines share it.
            q.sql().add("select distinct \"bs\".\"m#\", \"bs\".\"t#1\", \"bs\".\"t#2\" from \"bs\" where " + match);
            bind(q);
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                // Moving to 12, 5, 0, 0 turns a line with codes 3, 40, 0 into the chain 5, 40, 0
                // under 12: the new code where one is given, the line's own otherwise.
                auto pick = [&](Level l, int field) { return is_zero(becomes[l]) ? q.field(field).as_string() : becomes[l]; };
                chains.emplace(pick(kMoein, 0), pick(kTafsil, 1), pick(kRiz, 2));
            }
        }
        // With no line to move, the new combination itself is still checked, so an impossible
        // target is refused and not reported as done.
        if (chains.empty()) chains.emplace(becomes[kMoein], becomes[kTafsil], becomes[kRiz]);
        const int levels = prog.frmMain.intLevels;
        std::string refused;
        for (const auto& [m, t1, t2] : chains) {
            const std::string& k = becomes[kKol];
            // Each test runs only if the one before it passed, so `moein` is read below only when
            // it holds a value.
            bool fits = chart::find_kol(book, k).has_value();
            const auto moein = fits ? chart::find_moein(book, k, m) : std::nullopt;
            fits = fits && moein.has_value();
            bool takes_t2 = false;
            if (fits) {
                // A third-level code is required when the account is marked as having them and at
                // least one is attached. It must then be one of those attached; in all other cases
                // it must be zero.
                const bool takes_t1 = moein->have == chart::has_yes && !chart::tafsils_of_moein(book, k, m).empty();
                if (takes_t1) fits = !is_zero(t1) && !chart::tafsils_of_moein(book, k, m, t1).empty();
                else fits = is_zero(t1);
            }
            if (fits && !is_zero(t1)) {
                const auto tafsil = chart::find_tafsil(book, t1, 1);
                // The fourth level follows the same rule but is ruled out altogether when
                // intLevels is 1. If t1 is zero, takes_t2 stays false and t2 must be zero too.
                takes_t2 = levels != 1 && tafsil && tafsil->have == chart::has_yes
                    && !chart::riz_tafsils_of_tafsil(book, t1).empty();
            }
            if (fits && takes_t2) fits = !is_zero(t2) && !chart::riz_tafsils_of_tafsil(book, t1, t2).empty();
            else if (fits) fits = is_zero(t2);
            // All failing chains are collected, so the user sees the whole list at once, with
            // entries such as 12-5-40-0.
            if (!fits) refused += "\n" + k + "-" + m + "-" + t1 + "-" + t2;
        }
        if (!refused.empty()) {
            refusal = kChainRefused + refused;
        } else {
            db::Query q(book);
            // Must follow the same rule as `pick` above, or the chains checked would differ from
            // the ones written: levels given as zero are not set and keep each line's own code.
            std::string set = "\"k#\" = :nk";
            for (int l = kMoein; l <= kRiz; ++l)
                if (!is_zero(becomes[l])) set += std::string(", ") + columns[l] + " = :" + new_names[l];
            q.sql().add("update \"bs\" set " + set + " where " + match);
            bind(q);
            q.exec_sql();
            // Reached only when every chain fits; a refusal leaves the block without a commit.
            unit.commit();
        }
    } catch (const std::exception&) {
        services().message_box(maint_tx::kRepFailed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    if (refusal) {
        services().message_box(*refusal, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    services().message_box(maint_tx::kRepDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    // Reads the boxes as they stand, so levels left empty give nothing between the dashes: 11 and
    // 3 alone appear as "11-3--".
    auto joined = [](Side& side) {
        std::string text;
        for (int l = 0; l < 4; ++l) text += (l ? "-" : "") + side.code[l]->text();
        return text;
    };
    prog.frmPass.save_log_file(maint_tx::kRepLog1 + joined(m_old) + maint_tx::kRepLog2 + joined(m_new) + " \""
                                   + maint_tx::kRepLog3,
                               0);
}
