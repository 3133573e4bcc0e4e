/*
 * Gathers the controls of a two-level editor, the three queries behind them and the state its
 * handlers share. Members are built in declaration order and each control takes its parent in its
 * initializer, so a panel, page control or sheet has to stand above whatever it holds. Company and
 * staff rows travel the same way: a query supplies the row, and BoundBox entries tie the row's
 * fields to edit boxes. The two levels meet in cname, the value a staff list is opened for, which
 * is why changing that field needs the rename state at the end of the class.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <array>
#include <string>
#include <vector>

class Program;

// The company directory: firms with their registration, address and contact data, and
// each firm's staff, edited in place through two navigators.
class TfrmCompany final : public forms::Form {
public:
    explicit TfrmCompany(Program& prog);

    forms::Label lblHeading { *this, "lblHeading" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    // This navigator sits on the form itself, so it stays in reach whichever tab is open; the
    // staff navigator is a child of TabSheet3 and shows only with that tab.
    forms::Panel pnlNavCompany { *this, "pnlNavCompany" };
    forms::Button btnCFirst { pnlNavCompany, "btnCFirst" };
    forms::Button btnCPrior { pnlNavCompany, "btnCPrior" };
    forms::Button btnCNext { pnlNavCompany, "btnCNext" };
    forms::Button btnCLast { pnlNavCompany, "btnCLast" };
    forms::Button btnCInsert { pnlNavCompany, "btnCInsert" };
    forms::Button btnCDelete { pnlNavCompany, "btnCDelete" };
    forms::Button btnCEdit { pnlNavCompany, "btnCEdit" };
    forms::Button btnCPost { pnlNavCompany, "btnCPost" };
    forms::Button btnCCancel { pnlNavCompany, "btnCCancel" };
    forms::Button btnCRefresh { pnlNavCompany, "btnCRefresh" };

    forms::PageControl PageControl1 { *this, "PageControl1" };
    forms::TabSheet TabSheet1 { PageControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { PageControl1, "TabSheet2" };
    forms::TabSheet TabSheet3 { PageControl1, "TabSheet3" };

    // Firm: the first tab.
    forms::Label lblCdes { TabSheet1, "lblCdes" };
    forms::Edit txtCdes { TabSheet1, "txtCdes" };
    forms::Label lblCname { TabSheet1, "lblCname" };
    forms::Edit txtCname { TabSheet1, "txtCname" };
    forms::Label lblCtype { TabSheet1, "lblCtype" };
    forms::Edit txtCtype { TabSheet1, "txtCtype" };
    forms::Label lblEcode { TabSheet1, "lblEcode" };
    forms::Edit txtEcode { TabSheet1, "txtEcode" };
    forms::Label lblCabb { TabSheet1, "lblCabb" };
    forms::Edit txtCabb { TabSheet1, "txtCabb" };
    forms::Label lblCedes { TabSheet1, "lblCedes" };
    forms::Edit txtCedes { TabSheet1, "txtCedes" };
    forms::Label lblCename { TabSheet1, "lblCename" };
    forms::Edit txtCename { TabSheet1, "txtCename" };
    forms::Label lblCno { TabSheet1, "lblCno" };
    forms::Edit txtCno { TabSheet1, "txtCno" };
    // Firm: the address tab.
    forms::Label lblCity { TabSheet2, "lblCity" };
    forms::Edit txtCity { TabSheet2, "txtCity" };
    forms::Label lblPostal { TabSheet2, "lblPostal" };
    forms::Edit txtPostal { TabSheet2, "txtPostal" };
    forms::Label lblPbox { TabSheet2, "lblPbox" };
    forms::Edit txtPbox { TabSheet2, "txtPbox" };
    forms::Label lblTel { TabSheet2, "lblTel" };
    forms::Edit txtTel { TabSheet2, "txtTel" };
    forms::Label lblMob { TabSheet2, "lblMob" };
    forms::Edit txtMob { TabSheet2, "txtMob" };
    forms::Label lblFax { TabSheet2, "lblFax" };
    forms::Edit txtFax { TabSheet2, "txtFax" };
    forms::Label lblEmail { TabSheet2, "lblEmail" };
    forms::Edit txtEmail { TabSheet2, "txtEmail" };
    forms::Label lblEaddr { TabSheet2, "lblEaddr" };
    forms::Edit txtEaddr { TabSheet2, "txtEaddr" };
    forms::Label lblAddr { TabSheet2, "lblAddr" };
    forms::Edit txtAddr { TabSheet2, "txtAddr" };
    // Staff: the third tab.
    forms::Label lblPname { TabSheet3, "lblPname" };
    forms::Edit txtPname { TabSheet3, "txtPname" };
    forms::Label lblPost { TabSheet3, "lblPost" };
    forms::Edit txtPost { TabSheet3, "txtPost" };
    forms::Label lblPno { TabSheet3, "lblPno" };
    forms::Edit txtPno { TabSheet3, "txtPno" };
    forms::Label lblMno { TabSheet3, "lblMno" };
    forms::Edit txtMno { TabSheet3, "txtMno" };
    forms::DBGrid DBGrid2 { TabSheet3, "DBGrid2" };
    forms::Panel pnlNavPersons { TabSheet3, "pnlNavPersons" };
    forms::Button btnPFirst { pnlNavPersons, "btnPFirst" };
    forms::Button btnPPrior { pnlNavPersons, "btnPPrior" };
    forms::Button btnPNext { pnlNavPersons, "btnPNext" };
    forms::Button btnPLast { pnlNavPersons, "btnPLast" };
    forms::Button btnPInsert { pnlNavPersons, "btnPInsert" };
    forms::Button btnPDelete { pnlNavPersons, "btnPDelete" };
    forms::Button btnPEdit { pnlNavPersons, "btnPEdit" };
    forms::Button btnPPost { pnlNavPersons, "btnPPost" };
    forms::Button btnPCancel { pnlNavPersons, "btnPCancel" };
    forms::Button btnPRefresh { pnlNavPersons, "btnPRefresh" };

    // Declared after the controls, so the queries are built later and destroyed earlier than the
    // boxes and grids. Code that runs while the form is being torn down must not reach a query
    // through a control.
    db::Query adoqCompany;
    db::Query adoqPersons;
    db::Query adoqTemp;

    void FormShow();
    void FormClose(forms::CloseAction& action);
    // These hooks take the query by reference, the form in which a handler assigned to
    // on_before_post receives it.
    void adoqCompanyBeforePost(db::Query& query);
    void adoqCompanyAfterPost(db::Query& query);
    void adoqPersonsNewRecord(db::Query& query);

private:
    // A box that shows and edits one field of the current row.
    struct BoundBox {
        // Both pointers refer to members of the form and own nothing, so they are never deleted
        // and hold only while the form stays at its address.
        forms::Edit* box;
        db::Query* query;
        std::string field;
    };
    // The ten values match the ten buttons of each navigator. Since navigate takes the query
    // beside the value, one method can serve both panels: Post with adoqCompany or Post with
    // adoqPersons.
    enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    void lay_out();
    void wire_events();
    void bind(forms::Label& label, const char* caption, forms::Edit& box, db::Query& query, const char* field,
              int max_length);
    // The query comes in as const, so showing a row cannot move it or start an edit; navigate
    // takes it non-const because it does such things.
    void show_fields(const db::Query& query);
    void box_changed(const BoundBox& bound);
    void navigate(db::Query& query, NavButton button);
    void open_persons();
    void settle_persons();
    // A rename and the change to the staff share one transaction, so undoing it has to take back
    // both; otherwise staff rows would carry a name that no firm has.
    void rollback_rename();

    // Adding an element can move the earlier ones, so a reference or pointer to an entry must not
    // be kept while the vector is still growing.
    std::vector<BoundBox> m_bound;
    bool m_showing_fields = false;
    // Null while no box is recorded; otherwise it points at one of the form's own members and owns
    // nothing.
    forms::Edit* m_typing_box = nullptr;
    std::string m_persons_of;        // the cname the staff list was opened for
    // Staff are found through the firm's cname, so after a rename the former value is what still
    // identifies their rows.
    std::string m_cname_before_edit;
    bool m_rename_open = false;       // the staff follow a rename in an open transaction
    // Held by reference, so the Program object must outlive the form.
    Program& prog;
};
