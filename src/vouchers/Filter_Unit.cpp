/*
 * Turns the ticked rows of the dialog into one query over voucher lines and shows its result in
 * frmFiltered. The constructor builds m_fields, and wiring, layout, checking and the query all
 * walk that table. On a run, numeric bounds are checked first; number and state conditions then go
 * into the SQL, while texts and dates become a filter over the fetched rows. The query belongs to
 * the result window and is reused by each run, so its old statement and filter have to be replaced
 * every time.
 */
#include "vouchers/Filter_Unit.h"

#include "program/Program.h"
#include "session/main_Unit.h"
#include "vouchers/Filtered_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"
#include "vouchers/BrowseTexts.h"
#include "vouchers/TextMatch.h"

namespace tx = line_filter_texts;

namespace {

// Positions in the result rows, for what is matched on the fetched rows.
constexpr int colDes = 11;
// Counted from 0 along the select list in BitBtn1Click: s# is 0, des 11, bed 12, ch# 20. A column
// inserted ahead of these shifts the later positions, so new ones belong at the end of the list.
constexpr int colEdate = 14;
constexpr int colSdate = 15;
constexpr int colChNo = 20;
constexpr int colBed = 12;
constexpr int colBes = 13;

// A date range; an empty bound leaves that side open.
struct DateRange {
    // Index into the fetched row, either colEdate or colSdate.
    int column;
    std::string from;
    std::string until;
};

}  // namespace

TfrmFilter::TfrmFilter(Program& prog)
    : forms::Form(prog.services, "frmFilter")
    , prog(prog)
{
    using K = Field::Kind;
    // The kind decides which pointers may be null: Number and Date rows need both boxes, Text rows
    // only the first, and the State row has none because it reads cmbStatus. For Number rows the
    // column is SQL text pasted into the statement; for the others it is only a label there.
    m_fields = {
        { &chkSnoS, &chkSnoI, &txtSnoF, &txtSnoU, "\"hs\".\"s#\"", K::Number },
        { &chkKS, &chkKI, &txtKF, &txtKU, "\"bs\".\"k#\"", K::Number },
        { &chkMS, &chkMI, &txtMF, &txtMU, "\"bs\".\"m#\"", K::Number },
        { &chkTS, &chkTI, &txtTF, &txtTU, "\"bs\".\"t#1\"", K::Number },
        { &chkRTS, &chkRTI, &txtRTF, &txtRTU, "\"bs\".\"t#2\"", K::Number },
        { &chkDesS, &chkDesI, &txtDes, nullptr, "des", K::Text },
        { &chkBedS, &chkBedI, &txtBedF, &txtBedU, "\"bs\".\"bed\"", K::Number },
        { &chkBesS, &chkBesI, &txtBesF, &txtBesU, "\"bs\".\"bes\"", K::Number },
        { &chkEdateS, &chkEdateI, &txtEdateF, &txtEdateU, "edate", K::Date },
        { &chkSdateS, &chkSdateI, &txtSdateF, &txtSdateU, "sdate", K::Date },
        { &chkAtachS, &chkAtachI, &txtAtachF, &txtAtachU, "\"hs\".\"satach\"", K::Number },
        { &chkStatusS, &chkStatusI, nullptr, nullptr, "state", K::State },
        { &chkChNoS, &chkChNoI, &txtChNo, nullptr, "ch#", K::Text },
    };
    // Paired with m_fields by index, so both lists must keep the same order and length.
    const char* captions[] = { tx::sno, tx::kol, tx::moein, tx::tafsil, tx::riz, tx::des, tx::bed,
                               tx::bes, tx::edate, tx::sdate, tx::atach, tx::status, tx::chno };
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].show->set_checked(true, forms::AllowCallback::No);
        m_fields[i].range->set_caption(captions[i]);
    }
    // A bound holds no more digits than its column's type, so that it always converts.
    for (const auto& f : m_fields) {
        if (f.kind != K::Number) continue;
        const bool amount = f.from == &txtBedF || f.from == &txtBesF;
        for (forms::Edit* box : { f.from, f.until })
            box->set_max_length(amount ? forms::WholeNumber::BigInt : forms::WholeNumber::Int);
    }
    GroupBox1.set_caption(tx::group);
    lblShow.set_caption(tx::show_column);
    lblRange.set_caption(tx::range_column);
    for (auto* box : { &txtEdateF, &txtEdateU, &txtSdateF, &txtSdateU }) box->set_edit_mask(followups_texts::date_mask);
    // A drop-down list takes no free typing, so the text compared in BitBtn1Click is one of these
    // three choices.
    cmbStatus.set_style(forms::ComboStyle::DropDownList);
    cmbStatus.items().assign({ tx::choice_temporary, tx::choice_permanent, tx::choice_incomplete });
    cmbStatus.set_item_index(0);
    rbAll.set_caption(tx::all_columns);
    rbNone.set_caption(tx::no_columns);
    BitBtn1.set_caption(tx::run);
    btnExit.set_caption(tx::close);
    btnExit.set_cancel(true);
    lay_out();
    // Comes after m_fields is filled, because the handlers keep references to its elements.
    wire_events();
}

void TfrmFilter::wire_events()
{
    for (auto& f : m_fields) {
        // A column that is not shown cannot restrict the lines: clearing the show box also clears
        // the range box and locks it until the column is shown again.
        f.show->on_click = [&f] {
            if (!f.show->checked()) f.range->set_checked(false, forms::AllowCallback::No);
            f.range->set_enabled(f.show->checked());
        };
        // Enter walks from a lower bound to its upper bound, and from the last box of a
        // field to the run button.
        auto to = [this](forms::Control& next) {
            // Captures the target control by reference, which holds because the boxes are members
            // of this form. Clearing the event keeps the Enter from being handled further as a
            // typed character.
            return [this, &next](forms::KeyPressEvent& e) {
                if (e.ch != "\r") return;
                e.clear();
                next.set_focus();
            };
        };
        if (f.from && f.until) f.from->on_key_press = to(*f.until);
        // For example, Enter goes from txtKF to txtKU and then to BitBtn1, but from txtDes
        // straight to BitBtn1. The State row has neither box, so cmbStatus gets its own handler
        // below.
        if (f.until) f.until->on_key_press = to(BitBtn1);
        else if (f.from) f.from->on_key_press = to(BitBtn1);
    }
    cmbStatus.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        txtChNo.set_focus();
    };
    rbAll.on_click = [this] { show_boxes_all(true); };
    rbNone.on_click = [this] { show_boxes_all(false); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    btnExit.on_click = [this] { btnExitClick(); };
}

void TfrmFilter::show_boxes_all(bool on)
{
    for (auto& f : m_fields) f.show->set_checked(on);
}

std::optional<forms::Edit*> TfrmFilter::bad_bound() const
{
    for (const auto& f : m_fields) {
        // Unticked rows are skipped, so leftover text in their boxes does not block a run. Both
        // pointers are dereferenced below, which relies on Number rows having two boxes.
        if (!f.range->checked() || f.kind != Field::Kind::Number) continue;
        for (forms::Edit* box : { f.from, f.until })
            if (!text::all_digits(text::trim(box->text()))) return box;
    }
    return std::nullopt;
}

void TfrmFilter::BitBtn1Click()
{
    // A range that cannot be a number is refused here, before any statement runs.
    if (const auto box = bad_bound()) {
        services().message_box(tx::bound_not_number, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        (*box)->set_focus();
        (*box)->select_all();
        return;
    }
    // The result window owns the query; closing it and clearing the SQL drops the statement of the
    // previous run before the new one is built.
    TfrmFiltered& result = prog.frmFiltered;
    db::Query& q = result.adoqFiltered;
    q.close();
    q.sql().clear();
    q.sql().add("select \"hs\".\"s#\", \"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"t#1\", \"bs\".\"t#2\", \"bs\".\"t#3\", \"bs\".\"t#4\",");
    q.sql().add("\"bs\".\"t#5\", \"bs\".\"t#6\", \"bs\".\"t#7\", \"bs\".\"t#8\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\",");
    q.sql().add("\"bs\".\"edate\", \"hs\".\"sdate\", \"hs\".\"satach\", \"hs\".\"ufix\", \"hs\".\"tem\", \"hs\".\"fix\",");
    q.sql().add("\"bs\".\"ch#\", \"bs\".\"rno\", \"hs\".\"sdes\" from \"bs\"");
    // The inner join leaves out the lines of a voucher still under its working key.
    q.sql().add("join \"hs\" on \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = \"bs\".\"syear\"");
    q.sql().add("where \"bs\".\"syear\" = :y");
    // Values are gathered while the statement grows and bound only once its text is complete.
    std::vector<std::pair<std::string, db::Value>> values { { "y", prog.frmMain.strCurrentYear } };
    vouchers::TextConditions texts;
    std::vector<DateRange> dates;
    int n = 0;
    for (const auto& f : m_fields) {
        if (!f.range->checked()) continue;
        switch (f.kind) {
        case Field::Kind::Number: {
            // The counter gives each numeric range its own pair of names: with voucher number and
            // debit ticked, they are f1 and u1, then f2 and u2. Both ends are included by between.
            const std::string lo = "f" + std::to_string(++n), hi = "u" + std::to_string(n);
            q.sql().add(std::string("and ") + f.column + " between :" + lo + " and :" + hi);
            values.emplace_back(lo, db::to_int64(db::Value(text::trim(f.from->text()))));
            values.emplace_back(hi, db::to_int64(db::Value(text::trim(f.until->text()))));
            break;
        }
        case Field::Kind::State: {
            const std::string state = cmbStatus.text();
            // Each state has its own flag column in hs, so the choice picks the column and the
            // bound value is the same for all three. Anything but the first two choices falls to
            // fix.
            const char* flag = state == tx::choice_incomplete ? "ufix" : state == tx::choice_temporary ? "tem" : "fix";
            q.sql().add(std::string("and \"hs\".\"") + flag + "\" = :state");
            values.emplace_back("state", std::string(tx::yes));
            break;
        }
        case Field::Kind::Text:
            // The description is matched without its surrounding blanks, a cheque number as typed.
            if (f.from == &txtDes) texts.emplace_back(colDes, text::trim_blanks(txtDes.text()));
            else texts.emplace_back(colChNo, txtChNo.text());
            break;
        case Field::Kind::Date: {
            // The cast is valid only because the Date rows of m_fields point at MaskEdit members.
            // With both bounds blank the range is still added, but it holds back no line.
            auto& from = static_cast<forms::MaskEdit&>(*f.from);
            auto& until = static_cast<forms::MaskEdit&>(*f.until);
            dates.push_back({ f.from == &txtEdateF ? colEdate : colSdate,
                              from.is_blank() ? std::string() : four_digit_date(from.text()),
                              until.is_blank() ? std::string() : four_digit_date(until.text()) });
            break;
        }
        }
    }
    q.sql().add("order by \"hs\".\"s#\", \"bs\".\"bes\", \"bs\".\"bed\", \"bs\".\"rno\", \"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"t#1\", \"bs\".\"t#2\"");
    for (auto& [name, value] : values) q.param(name) = value;
    q.open();
    // The query outlives this call, so a filter left by an earlier run must be removed when this
    // one needs none.
    if (texts.empty() && dates.empty()) {
        q.clear_filter();
    } else {
        // Texts match whichever letter forms were typed, and dates on both sides of 1400
        // order by their four-digit year: both are held on the fetched rows.
        q.set_filter([texts, dates](const std::vector<db::Value>& row) {
            if (!vouchers::row_holds(row, texts)) return false;
            for (const auto& d : dates) {
                // With full years 1399 sorts before 1400 as text, whereas the short forms 99 and
                // 00 would sort the other way round. Both bounds are inclusive.
                const std::string date = four_digit_date(db::to_text(row[d.column]));
                if ((!d.from.empty() && date < d.from) || (!d.until.empty() && date > d.until)) return false;
            }
            return true;
        });
    }
    std::int64_t bed = 0, bes = 0;
    for (int r = 0; r < q.record_count(); ++r) {
        bed += db::to_int64(q.value_at(r, colBed));
        bes += db::to_int64(q.value_at(r, colBes));
    }
    q.first();
    // Plain digits are required here, because the result window parses these texts back into
    // numbers. Each assignment feeds its totals_changed handler.
    result.txtBed_Sum.set_text(std::to_string(bed));
    result.txtBes_sum.set_text(std::to_string(bes));
    // The three state flags follow one show box. Every name must be a grid column added by
    // TfrmFiltered, as the result of find_column is used without a test; rno and t#3 to t#8 are
    // not governed from here.
    const std::pair<const char*, const forms::CheckBox*> shown[] = {
        { "s#", &chkSnoS }, { "k#", &chkKS }, { "m#", &chkMS }, { "t#1", &chkTS }, { "t#2", &chkRTS },
        { "des", &chkDesS }, { "bed", &chkBedS }, { "bes", &chkBesS }, { "edate", &chkEdateS }, { "sdate", &chkSdateS },
        { "satach", &chkAtachS }, { "ufix", &chkStatusS }, { "tem", &chkStatusS }, { "fix", &chkStatusS }, { "ch#", &chkChNoS },
    };
    for (const auto& [field, box] : shown) result.DBGrid1.find_column(field)->set_visible(box->checked());
    result.show();
}

void TfrmFilter::btnExitClick()
{
    close();
}

void TfrmFilter::lay_out()
{
    using A = forms::Arrangement;
    std::vector<A> rows { A::row({ lblShow, lblRange, A::stretch() }) };
    // Each row runs show box, range box, then whatever inputs its kind has; null pointers add
    // nothing.
    for (auto& f : m_fields) {
        std::vector<A> row { *f.show, *f.range };
        if (f.kind == Field::Kind::State) row.emplace_back(cmbStatus);
        if (f.from) row.emplace_back(*f.from);
        if (f.until) row.emplace_back(*f.until);
        row.push_back(A::stretch());
        rows.push_back(A::row(std::move(row)));
    }
    rows.push_back(A::row({ rbAll, rbNone, A::stretch() }));
    GroupBox1.set_arrangement(A::column(std::move(rows)));
    set_arrangement(A::column({ GroupBox1, A::buttons({ BitBtn1, btnExit }) }));
}
