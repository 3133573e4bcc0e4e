/*
 * Adds up the debits and credits of one account in the current year and shows the difference with
 * its side. FormShow fills the account lists; choosing a kol refills the moein list through
 * fill_moeins, and Enter in a number box looks up its title and moves the focus on. btnShowClick
 * then builds one sum query from the boxes that are filled. fill_tafsils and btnShowClick share
 * adoqTemp, each closing it before setting a new statement.
 */
#include "vouchers/Gardesh_Unit.h"

#include "accounts/Chart.h"
#include "reports/ReportFilter.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "vouchers/BrowseTexts.h"

namespace tx = turnover_texts;

TfrmGardesh::TfrmGardesh(Program& prog)
    : forms::Form(prog.services, "frmGardesh")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::caption);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::accounts_group);
    Label1.set_caption(tx::kol);
    Label2.set_caption(tx::moein);
    Label3.set_caption(tx::tafsil);
    lblRT.set_caption(tx::riz);
    lblRT.set_visible(false);
    cmbRTNo.set_visible(false);
    cmbRTName.set_visible(false);
    btnShow.set_caption(tx::show);
    GroupBox2.set_caption(tx::result_group);
    Label4.set_caption(tx::debit);
    Label5.set_caption(tx::credit);
    Label6.set_caption(tx::balance);
    for (auto* box : { &txtBed, &txtBes, &txtResult }) box->set_read_only(true);
    // Escape closes the window through this button, which is never shown.
    btnCancel.set_cancel(true);
    btnCancel.set_visible(false);
    lay_out();
    wire_events();
}

void TfrmGardesh::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnCancel.on_click = [this] { close(); };
    pair_boxes(cmbKNo, cmbKName, true);
    pair_boxes(cmbMNo, cmbMName, false);
    pair_boxes(cmbTNo, cmbTName, false);
    pair_boxes(cmbRTNo, cmbRTName, false);
    // pair_boxes leaves on_change of the kol box alone, since here it has to reset the sums as
    // well: they would otherwise still show for an account no longer named.
    cmbKNo.on_change = [this] {
        if (cmbKNo.text().empty()) cmbKName.clear();
        reset_results();
    };
}

// Choosing an entry in either box selects the same position in the other. The lambdas hold
// references to the two boxes, which stay valid after this call because both are members of the
// form.
void TfrmGardesh::pair_boxes(forms::ComboBox& number, forms::ComboBox& title, bool is_kol)
{
    // Another kol chosen from a list is another account, as one typed is: the sums shown
    // were the previous one's.
    number.on_select = [this, &number, &title, is_kol] {
        const int i = number.item_index();
        if (i >= 0 && i < title.items().count()) title.set_item_index(i);
        if (is_kol) {
            fill_moeins();
            reset_results();
        }
    };
    title.on_select = [this, &number, &title, is_kol] {
        const int i = title.item_index();
        if (i >= 0 && i < number.items().count()) number.set_item_index(i);
        if (is_kol) {
            fill_moeins();
            reset_results();
        }
    };
    if (!is_kol) number.on_change = [&number, &title] {
        if (number.text().empty()) title.clear();
    };
    number.on_key_press = [this, &number](forms::KeyPressEvent& e) { NumberKeyPress(number, e); };
}

int TfrmGardesh::levels() const
{
    return prog.frmMain.intLevels;
}

void TfrmGardesh::FormShow()
{
    report_filter::init_Kcombos(adoqTemp, cmbKNo, cmbKName, " order by \"KName\"");
    fill_tafsils(cmbTNo, cmbTName, 1);
    if (levels() == 2) {
        fill_tafsils(cmbRTNo, cmbRTName, 2);
        for (forms::Control* c : std::initializer_list<forms::Control*> { &lblRT, &cmbRTNo, &cmbRTName }) c->set_visible(true);
    } else if (levels() == 1) {
        for (forms::Control* c : std::initializer_list<forms::Control*> { &lblRT, &cmbRTNo, &cmbRTName }) c->set_visible(false);
    }
    if (cmbKNo.can_focus()) cmbKNo.set_focus();
    else set_active_control(&cmbKNo);
}

void TfrmGardesh::fill_moeins()
{
    const auto moeins = chart::moeins_of_kol(prog.dmHoruf.ADOConnection, cmbKNo.text(), true);
    // A kol without subsidiary accounts leaves the lists as they were.
    if (moeins.empty()) return;
    cmbMNo.items().clear();
    cmbMName.items().clear();
    for (const auto& m : moeins) {
        cmbMNo.items().add(std::to_string(m.code));
        cmbMName.items().add(m.name);
    }
}

// Number and title are added in the same pass, which gives both lists the same order and length;
// pair_boxes and NumberKeyPress rely on that.
void TfrmGardesh::fill_tafsils(forms::ComboBox& number, forms::ComboBox& title, int level)
{
    number.items().clear();
    title.items().clear();
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = :tl");
    // Code 0 stands for no detail account, which only the second level lists.
    if (level == 1) adoqTemp.sql().add("and \"T#\" <> 0");
    adoqTemp.sql().add("order by \"TName\"");
    adoqTemp.param("tl") = level;
    adoqTemp.open();
    for (; !adoqTemp.eof(); adoqTemp.next()) {
        number.items().add(adoqTemp.field(0).as_string());
        title.items().add(adoqTemp.field(1).as_string());
    }
    adoqTemp.close();
}

// Acts on Enter and lets other keys pass. The typed number is looked up in its own list and the
// title taken from the same index. A found account normally sends the focus to the next box, an
// unknown one has its text selected for retyping. An empty title counts as not found.
void TfrmGardesh::NumberKeyPress(forms::ComboBox& number, forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (number.text().empty()) return;
    forms::ComboBox& title = &number == &cmbKNo ? cmbKName
        : &number == &cmbMNo                  ? cmbMName
        : &number == &cmbTNo                  ? cmbTName
                                              : cmbRTName;
    const int i = number.items().index_of(number.text());
    title.set_text(i >= 0 && i < title.items().count() ? title.items()[i] : std::string());
    const bool found = !title.text().empty();
    forms::Control* next = nullptr;
    if (&number == &cmbKNo) {
        if (found) {
            fill_moeins();
            next = &cmbMNo;
        } else {
            // Without a known kol there are no moeins to choose from, so the lists of the previous
            // one must not stay.
            cmbMNo.items().clear();
            cmbMName.items().clear();
        }
    } else if (&number == &cmbMNo) {
        if (found) next = &cmbTNo;
    } else if (&number == &cmbTNo) {
        // With one detail level the entry is complete and the show button is next; with two,
        // cmbRTNo follows. With another level count the focus is not moved.
        if (found && levels() == 1) next = &btnShow;
        else if (found && levels() == 2) next = &cmbRTNo;
        else if (found) return;
    } else if (found) {
        next = &btnShow;
    }
    // The detail boxes are emptied even when the number was not found, because they belong to the
    // account entered before.
    if (&number == &cmbKNo || &number == &cmbMNo)
        for (auto* box : { &cmbTNo, &cmbTName, &cmbRTNo, &cmbRTName }) box->set_text({});
    if (next) next->set_focus();
    else number.select_all();
}

void TfrmGardesh::reset_results()
{
    txtBed.set_text("0");
    txtBes.set_text("0");
    txtResult.set_text("0");
    txtResult.set_font_color(forms::clRed);
    Label7.set_caption({});
}

// The kol is required, the other boxes narrow the sum. With kol 11, an empty moein and detail 5
// the condition becomes k# = 11 and t#1 = 5, whatever the moein of the line.
void TfrmGardesh::btnShowClick()
{
    if (cmbKNo.text().empty()) return;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\"");
    // Whatever the state of its voucher, a line counts: the voucher being typed under its
    // working key too, so that the user sees the account as it will stand.
    adoqTemp.sql().add("where \"bs\".\"syear\" = :y and \"bs\".\"k#\" = :k");
    adoqTemp.param("y") = prog.frmMain.strCurrentYear;
    adoqTemp.param("k") = chart::code_value(cmbKNo.text());
    struct Narrower {
        forms::ComboBox* box;
        const char* column;
        const char* param;
    };
    const Narrower narrowers[] = {
        { &cmbMNo, "m#", "m" }, { &cmbTNo, "t#1", "t1" }, { levels() == 2 ? &cmbRTNo : nullptr, "t#2", "t2" },
    };
    for (const auto& n : narrowers) {
        if (!n.box || n.box->text().empty()) continue;
        adoqTemp.sql().add(std::string("and \"bs\".\"") + n.column + "\" = :" + n.param);
        adoqTemp.param(n.param) = chart::code_value(n.box->text());
    }
    // A sum without group by returns exactly one row, even when no line matches, so the fields are
    // read without testing eof.
    adoqTemp.open();
    const std::int64_t bed = adoqTemp.field(0).as_integer();
    const std::int64_t bes = adoqTemp.field(1).as_integer();
    adoqTemp.close();
    txtBed.set_text(Hundreds(std::to_string(bed)));
    txtBes.set_text(Hundreds(std::to_string(bes)));
    // The smaller total is taken from the larger, so the figure has no minus sign and the side is
    // told by caption and colour: 500 debit and 300 credit show 200 as debit in red, the reverse
    // shows 200 as credit in green.
    if (bed > bes) {
        txtResult.set_text(Hundreds(std::to_string(bed - bes)));
        Label7.set_caption(tx::debit_side);
        txtResult.set_font_color(forms::clRed);
        Label7.set_font_color(forms::clRed);
    } else if (bes > bed) {
        txtResult.set_text(Hundreds(std::to_string(bes - bed)));
        Label7.set_caption(tx::credit_side);
        txtResult.set_font_color(forms::clGreen);
        Label7.set_font_color(forms::clGreen);
    } else {
        txtResult.set_text("0");
        Label7.set_caption({});
        txtResult.set_font_color(forms::clRed);
    }
    cmbKNo.set_focus();
    cmbKNo.select_all();
}

// The moein lists are emptied together with the kol they belong to; the detail lists may stay
// because FormShow fills them again.
void TfrmGardesh::FormClose(forms::CloseAction&)
{
    cmbKNo.set_text({});
    cmbKName.set_text({});
    cmbMNo.items().clear();
    cmbMName.items().clear();
    cmbMNo.set_text({});
    cmbMName.set_text({});
    for (auto* box : { &cmbTNo, &cmbTName }) box->set_text({});
    for (auto* box : { &txtBed, &txtBes, &txtResult }) box->set_text({});
    Label7.set_caption({});
}

void TfrmGardesh::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::column({
        A::fields({ { Label1, A::row({ cmbKNo, cmbKName }) }, { Label2, A::row({ cmbMNo, cmbMName }) },
                    { Label3, A::row({ cmbTNo, cmbTName }) }, { lblRT, A::row({ cmbRTNo, cmbRTName }) } }),
        A::buttons({ btnShow }),
    }));
    GroupBox2.set_arrangement(A::fields({ { Label4, txtBed }, { Label5, txtBes }, { Label6, A::row({ txtResult, Label7 }) } }));
    set_arrangement(A::column({ GroupBox1, GroupBox2 }));
}
