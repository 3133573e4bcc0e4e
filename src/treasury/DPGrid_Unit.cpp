/*
 * Lists the stored receipts and payments with a name for each party, narrows the list in memory
 * and deletes whole operations. init_adoqDP loads the rows when the window is shown and again
 * after a confirmed delete; filter_adoqDP then tests the loaded rows against the ticked parts
 * without asking the database again. The rows of one operation share a negative "f#", counted
 * downwards, and the same number ties them to the two cheque link tables. Deleting therefore runs
 * in one transaction: the row is checked to be current, its cheques are put back, its rows and
 * links are removed, and the lower numbers are shifted up.
 */
#include "treasury/DPGrid_Unit.h"

#include "accounts/ChartEditors.h"
#include "platform/text/letters.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/ChequeLists.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// An amount bound as typed: nothing when its part is off; a bound that is no whole number
// lets no row through rather than every row.
struct Bound {
    bool on = false;
    std::optional<std::int64_t> value;
};

// The test for an empty box comes before the trim, so a box of blanks still switches the bound on.
// "1200" gives the value 1200, while "12a" gives a bound without a value. The limit of 18 digits
// keeps std::stoll from throwing, since the largest 64-bit number has 19.
Bound bound_of(const forms::Edit& box)
{
    Bound b;
    if (box.text().empty()) return b;
    b.on = true;
    const std::string t = ce::trim(box.text());
    if (ce::all_digits(t) && t.size() <= 18) b.value = std::stoll(t);
    return b;
}

// A null counts as 0, so a row with no debit or credit stored passes the same tests as one that
// holds zero.
std::int64_t number_in(const db::Value& v)
{
    return db::is_null(v) ? 0 : db::to_int64(v);
}

}  // namespace

TfrmDPGrid::TfrmDPGrid(Program& prog)
    : forms::Form(prog.services, "frmDPGrid")
    , adoqDP(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::dpCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    treasury::list_grid(DBGrid1, adoqDP);
    DBGrid1.add_column("cname", tx::colSide, 180);
    DBGrid1.add_column("bed", tx::colBed, 110).set_display_format("#,##0");
    DBGrid1.add_column("bes", tx::colBes, 110).set_display_format("#,##0");
    DBGrid1.add_column("des", tx::colDes, 300);
    // btnDelClick reads "f#" and "id" from the query's current record and not from the grid, so
    // these columns can stay hidden but have to remain in the select.
    for (const char* hidden : { "f#", "syear", "a#", "id" }) DBGrid1.add_column(hidden).set_visible(false);
    // The value to paint by is the operation's number, which is the same for both of its rows. As
    // long as the query has no such field the answer is 0.
    treasury::paint_alternating(DBGrid1, adoqDP, [this](int recno) -> std::int64_t {
        const db::Field* f = adoqDP.find_field("f#");
        return f ? number_in(adoqDP.value_at(recno, f->index())) : 0;
    });
    grpFilter.set_caption(tx::filterGroup);
    chkRec.set_caption(tx::chkRecCap);
    chkPay.set_caption(tx::chkPayCap);
    chkDes.set_caption(tx::chkDesCap);
    chkDate.set_caption(tx::chkDateCap);
    chkPriceFrom.set_caption(tx::chkPriceFromCap);
    chkPriceUntil.set_caption(tx::chkPriceUntilCap);
    chkPriceUntil.set_enabled(false);
    txtDate.set_edit_mask("00/00/00;1;_");
    for (forms::Edit* box : std::initializer_list<forms::Edit*> { &txtRec, &txtPay, &txtDes, &txtDate, &txtPriceFrom,
                                                                  &txtPriceUntil })
        box->set_enabled(false);
    txtPriceFrom.set_max_length(forms::WholeNumber::BigInt);
    txtPriceUntil.set_max_length(forms::WholeNumber::BigInt);
    btnShowAll.set_caption(tx::showAll);
    btnDel.set_caption(tx::delHint);
    btnDel.set_hint(tx::delHint);
    btnExit.set_caption(tx::exitHint);
    btnExit.set_hint(tx::exitHint);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

// The two name boxes filter as they change, while description, date and amounts wait for Enter or
// for the next run of the filter.
void TfrmDPGrid::wire_events()
{
    on_show = [this] { FormShow(); };
    btnShowAll.on_click = [this] { btnShowAllClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    btnExit.on_click = [this] { close(); };
    txtRec.on_change = [this] { filter_adoqDP(); };
    txtPay.on_change = [this] {
        if (chkPay.checked() && !txtPay.text().empty()) filter_adoqDP();
    };
    const std::pair<forms::CheckBox*, forms::Edit*> parts[] = {
        { &chkRec, &txtRec }, { &chkPay, &txtPay }, { &chkDes, &txtDes }, { &chkDate, &txtDate },
        { &chkPriceFrom, &txtPriceFrom }, { &chkPriceUntil, &txtPriceUntil },
    };
    // The handlers copy the two pointers because the array ends with this method; the controls
    // they point at are members and live as long as the form.
    for (auto [check, box] : parts) {
        check->on_click = [this, check, box] {
            box->set_enabled(check->checked());
            if (check->checked() && box->can_focus()) box->set_focus();
            // The upper bound depends on the lower one: unticking From also unticks Until. That is
            // done without its callback, so its handler doesn't run and the box has to be disabled
            // here by hand; the filter then runs once, below.
            if (check == &chkPriceFrom) {
                chkPriceUntil.set_enabled(chkPriceFrom.checked());
                if (!chkPriceFrom.checked()) {
                    chkPriceUntil.set_checked(false, forms::AllowCallback::No);
                    txtPriceUntil.set_enabled(false);
                }
            }
            filter_adoqDP();
        };
    }
    for (auto [check, box] : { parts[2], parts[3], parts[4], parts[5] }) {
        // Enter is swallowed even when the part is off or its box is empty, so that it reaches no
        // button. Other keys pass through, except that the amount boxes refuse whatever is no
        // digit.
        box->on_key_press = [this, check, box](forms::KeyPressEvent& e) {
            if (e.ch == "\r") {
                e.clear();
                if (check->checked() && !box->text().empty()) filter_adoqDP();
                return;
            }
            if (box == &txtPriceFrom || box == &txtPriceUntil) ce::refuse_non_digit(e);
        };
    }
}

void TfrmDPGrid::FormShow()
{
    init_adoqDP();
}

// Builds one list from five selects, because the name of a party comes from a different place for
// each kind: customers, three fixed parties and bank accounts. A row whose "c#" fits none of them
// is not listed. The selects have to keep the same columns in the same order, as a union requires.
void TfrmDPGrid::init_adoqDP()
{
    const char* columns = "select \"tasvieh\".\"f#\", \"tasvieh\".\"syear\", \"tasvieh\".\"a#\", \"tasvieh\".\"des\","
                          " \"tasvieh\".\"bed\", \"tasvieh\".\"bes\", \"tasvieh\".\"id\",";
    adoqDP.close();
    adoqDP.sql().clear();
    adoqDP.sql().add(std::string(columns) + " \"cust\".\"cname\" as \"cname\"");
    adoqDP.sql().add("from \"tasvieh\" join \"cust\" on \"cust\".\"c#\" = \"tasvieh\".\"c#\"");
    adoqDP.sql().add("where \"tasvieh\".\"pkind\" = :kind and \"tasvieh\".\"c#\" > 0");
    for (const char* party : { ":cash", ":payable", ":receivable" }) {
        adoqDP.sql().add("union all");
        // The name is a bare parameter in the select list, so the cast gives the column its type.
        adoqDP.sql().add(std::string(columns) + " cast(" + party + "_name as varchar(150))");
        adoqDP.sql().add(std::string("from \"tasvieh\" where \"tasvieh\".\"pkind\" = :kind and \"tasvieh\".\"c#\" = ") + party);
    }
    // Bank accounts join by their party code, so that no account's name enters the statement.
    adoqDP.sql().add("union all");
    adoqDP.sql().add(std::string(columns) + " \"bank\".\"bname\" || '   ' || cast(\"bank\".\"id\" as varchar(10))");
    adoqDP.sql().add("from \"tasvieh\" join \"bank\"");
    // The party code of a bank account is its id written behind -2: account 7 is -27 and account
    // 15 is -215. The join rebuilds that code as text and compares it as a number.
    adoqDP.sql().add(" on \"tasvieh\".\"c#\" = cast('-2' || cast(\"bank\".\"id\" as varchar(10)) as int)");
    adoqDP.sql().add("where \"tasvieh\".\"pkind\" = :kind");
    // Numbers are negative, so descending order puts -1 before -2. Within an operation the
    // receiver's row has "bes" 0 and so comes before the payer's.
    adoqDP.sql().add("order by \"f#\" desc, \"bes\"");
    adoqDP.param("kind") = std::int64_t { treasury::kind_receipt_payment };
    adoqDP.param("cash") = treasury::cash_box;
    adoqDP.param("payable") = treasury::notes_payable;
    adoqDP.param("receivable") = treasury::notes_receivable;
    adoqDP.param("cash_name") = std::string(tx::cashBox);
    adoqDP.param("payable_name") = std::string(tx::notesPayable);
    adoqDP.param("receivable_name") = std::string(tx::notesReceivable);
    adoqDP.open();
}

// Every part is a test of the row with the typed values, never a text that names them.
void TfrmDPGrid::filter_adoqDP()
{
    const std::string rec = chkRec.checked() && !ce::trim(txtRec.text()).empty() ? txtRec.text() : std::string();
    const std::string pay = chkPay.checked() ? txtPay.text() : std::string();
    const std::string des = chkDes.checked() ? txtDes.text() : std::string();
    const std::string date = chkDate.checked() ? txtDate.text() : std::string();
    Bound equal, lower, upper;
    // From alone asks for exactly that amount; with Until ticked it becomes a lower bound. 500 in
    // From shows amounts of 500, and adding 900 in Until shows 500 to 900. If Until is ticked but
    // empty, everything from 500 upwards passes.
    if (chkPriceUntil.checked()) {
        upper = bound_of(txtPriceUntil);
        lower = bound_of(txtPriceFrom);
    } else if (chkPriceFrom.checked()) {
        equal = bound_of(txtPriceFrom);
    }
    const int f = adoqDP.field("f#").index();
    const int name = adoqDP.field("cname").index();
    const int text = adoqDP.field("des").index();
    const int bed = adoqDP.field("bed").index();
    const int bes = adoqDP.field("bes").index();
    // The lambda holds copies of the texts, bounds and column positions, so it can outlive this
    // call, and later typing has no effect on it until the filter is set anew.
    adoqDP.set_filter([=](const std::vector<db::Value>& row) {
        auto at = [&](int i) -> const db::Value& { return row[static_cast<std::size_t>(i)]; };
        auto holds = [&](int i, const std::string& part) { return text::holds(db::to_text(at(i)), part); };
        if (number_in(at(f)) >= 0) return false;
        // The receiver's row is told by a zero credit and the payer's, below, by a zero debit; the
        // name alone would also match the other side.
        if (!rec.empty() && (!holds(name, rec) || number_in(at(bes)) != 0)) return false;
        if (!pay.empty() && (!holds(name, pay) || number_in(at(bed)) != 0)) return false;
        if (!des.empty() && !holds(text, des)) return false;
        // The date has no column in this list: it is looked for in the description, which begins
        // with it.
        if (!date.empty() && !holds(text, date)) return false;
        // The receivers' debit, the payers' credit, or the one amount the row carries.
        const std::int64_t amount = !rec.empty() ? number_in(at(bed))
                                  : !pay.empty() ? number_in(at(bes))
                                                 : std::max(number_in(at(bed)), number_in(at(bes)));
        // The unary plus turns each lambda into a plain function pointer, which gives the three
        // pairs the one type a braced list needs.
        for (const auto& [b, fits] : { std::pair { equal, +[](std::int64_t a, std::int64_t v) { return a == v; } },
                                       std::pair { lower, +[](std::int64_t a, std::int64_t v) { return a >= v; } },
                                       std::pair { upper, +[](std::int64_t a, std::int64_t v) { return a <= v; } } })
            if (b.on && (!b.value || !fits(amount, *b.value))) return false;
        return true;
    });
}

// The ticks and texts stay as they are, so the next change to a part applies them all again.
void TfrmDPGrid::btnShowAllClick()
{
    adoqDP.clear_filter();
}

void TfrmDPGrid::btnDelClick()
{
    if (!ce::ask(*this, tx::askDeleteCost)) return;
    // Starting from Failed lets an empty or closed list end in the failure message without a
    // transaction.
    auto outcome = treasury::ChangeOutcome::Failed;
    if (adoqDP.active() && !adoqDP.is_empty()) {
        const std::int64_t operation = adoqDP.field("f#").as_integer();
        const std::int64_t row_id = adoqDP.field("id").as_integer();
        outcome = treasury::change_in_transaction(prog.dmHoruf.adocTirbel,
                                                  [&] { delete_from_tasvieh(operation, row_id); });
    }
    switch (outcome) {
    case treasury::ChangeOutcome::Done: ce::inform(*this, tx::dpDeleted); break;
    case treasury::ChangeOutcome::Changed: ce::error(*this, tx::cheqsMovedOn); break;
    case treasury::ChangeOutcome::Failed: ce::error(*this, tx::deleteFailed); break;
    }
    // Reloaded after a failure too, since another workstation may have changed the numbers on
    // screen.
    init_adoqDP();
}

void TfrmDPGrid::delete_from_tasvieh(std::int64_t operation, std::int64_t row_id)
{
    auto& suite = prog.dmHoruf.adocTirbel;
    // The statements below pick these by position: 0 is the operation, 1 the kind of its rows, 2
    // the origin of its links.
    const ce::Params op { { "f", operation },
                          { "kind", std::int64_t { treasury::kind_receipt_payment } },
                          { "origin", std::int64_t { treasury::origin_receipt_payment } } };
    // Another workstation's delete renumbers: the row shown must still carry its number.
    if (!ce::exists(suite, "select 1 from \"tasvieh\" where \"id\" = :id and \"f#\" = :f and \"pkind\" = :kind",
                    { { "id", row_id }, op[0], op[1] }))
        throw std::runtime_error("اين عمليات پس از خواندن فهرست در ايستگاه ديگري تغيير کرده يا حذف شده است");

    // Its received cheques go back to where the operation found them, as long as nothing
    // has moved them on since.
    const auto notes_side = [&](const char* column) {
        // A debit on the notes receivable means the cheques came in, a credit that they went out.
        return ce::exists(suite,
                          std::string("select 1 from \"tasvieh\" where \"f#\" = :f and \"pkind\" = :kind and \"c#\" = :notes and \"")
                              + column + "\" <> 0",
                          { op[0], op[1], { "notes", treasury::notes_receivable } });
    };
    const bool taken_in = notes_side("bed");
    const bool paid_out = notes_side("bes");
    // The links are read here because they are deleted further down. Cheques taken in go from
    // status 1 back to 0, those paid out from 2 back to 1, the reverse of what saving the
    // operation did.
    if (taken_in || paid_out)
        for (const auto& r : ce::rows(suite, "select \"chid\" from \"cheqtasvieh\" where \"f#\" = :f and \"fkind\" = :origin",
                                      { op[0], op[2] }))
            treasury::change_cheque(suite, "update \"cheq\" set \"status\" = :back where \"chid\" = :c and \"status\" = :now",
                                    { { "back", std::int64_t { taken_in ? 0 : 1 } },
                                      { "c", std::stoll(r[0]) },
                                      { "now", std::int64_t { taken_in ? 1 : 2 } } });

    // Has to come before the shift: with -2 being deleted, a shift made first would turn -3 into
    // -2 and this statement would remove that operation as well.
    ce::exec(suite, "delete from \"tasvieh\" where \"f#\" = :f and \"pkind\" = :kind", { op[0], op[1] });
    ce::exec(suite, "update \"tasvieh\" set \"f#\" = \"f#\" + 1 where \"f#\" < :f and \"pkind\" = :kind", { op[0], op[1] });
    // Removing its link is also what frees a leaf of our own cheque book: its status stays 1, and
    // saving a payment accepts a leaf with status 1 and no link.
    for (const char* links : { "pcheqtasvieh", "cheqtasvieh" })
        ce::exec(suite, std::string("delete from \"") + links + "\" where \"f#\" = :f and \"fkind\" = :origin", { op[0], op[2] });
    // The links follow their rows: after -2 is gone, -3 becomes -2 in both places. Without this
    // the later operations would point at the cheques of their neighbours.
    for (const char* links : { "pcheqtasvieh", "cheqtasvieh" })
        ce::exec(suite, std::string("update \"") + links + "\" set \"f#\" = \"f#\" + 1 where \"f#\" < :f and \"fkind\" = :origin",
                 { op[0], op[2] });
}

void TfrmDPGrid::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(720);
    DBGrid1.set_height(320);
    grpFilter.set_arrangement(A::column({
        A::row({ chkRec, txtRec, chkPay, txtPay, chkDes, txtDes }),
        A::row({ chkDate, txtDate, chkPriceFrom, txtPriceFrom, chkPriceUntil, txtPriceUntil, btnShowAll }),
    }));
    set_arrangement(A::column({ A::fill(DBGrid1), grpFilter, A::buttons({ btnDel, btnExit }) }));
}
