/*
 * Edits firms and, under them, the staff of the current firm, the two tables being linked by the
 * firm's name as text. Dataset events copy the current row into the boxes through show_fields, and
 * typing goes back through box_changed, which puts the query into edit mode. A move to a firm of
 * another name makes open_persons settle the staff row in hand and read the new firm's staff. A
 * changed firm name opens a transaction before the post, carries the staff along and is committed
 * after it; navigate rolls it back when the post fails.
 */
#include "accounts/Company_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"

namespace {

const char* const kCaption = "اطلاعات شرکتها";
const char* const kHeading = " اطلاعات شرکتها و موسسات ";
const char* const kTabFirm = "مشخصات موسسه / شرکت";
const char* const kTabAddress = "آدرس";
const char* const kTabStaff = "کارکنان";
// Navigator hints, in the order of its buttons.
const std::array<const char*, 10> kNavHints = { " اولين ", " قبلي ", " بعدي ", " آخرين ", " جديد ",
                                                " حذف ", " ويرايش ", " ثبت تغييرات ", " انصراف ", " تجديد " };
const std::array<const char*, 10> kNavGlyphs = { "first", "prior", "next", "last", "insert",
                                                 "delete", "edit", "post", "cancel", "refresh" };

struct Column {
    const char* field;
    const char* title;
    int width;
};
const std::array<Column, 5> kCompanyColumns = { {
    { "cdes", "عنوان", 140 },
    { "cname", "نام", 140 },
    { "ctype", "نوع موسسه / شرکت", 120 },
    { "ecode", "کد اقتصادي", 100 },
    { "cabb", "نام اختصاري", 100 },
} };
const std::array<Column, 4> kPersonsColumns = { {
    { "pname", "نام ", 160 },
    { "post", "پست", 120 },
    { "p#", "شماره پرسنلي", 100 },
    { "m#", "کد ملي", 100 },
} };

std::string as_text(const db::Value& v) { return db::to_text(v); }

}  // namespace

// The boxes are bound before wire_events runs, because that method walks m_bound to attach the
// Enter handlers. No query is opened here; FormShow does that.
TfrmCompany::TfrmCompany(Program& prog)
    : forms::Form(prog.services, "frmCompany")
    , adoqCompany(prog.dmHoruf.ADOConnection)
    , adoqPersons(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblHeading.set_caption(kHeading);
    lblHeading.set_alignment(forms::Alignment::Center);
    DBGrid1.set_data_source(&adoqCompany);
    DBGrid1.set_read_only(true);
    for (const Column& c : kCompanyColumns)
        DBGrid1.add_column(c.field, c.title, c.width);
    TabSheet1.set_caption(kTabFirm);
    TabSheet2.set_caption(kTabAddress);
    TabSheet3.set_caption(kTabStaff);

    // The widths are those of the table's columns.
    bind(lblCdes, " عنوان : ", txtCdes, adoqCompany, "cdes", 50);
    bind(lblCname, " نام : ", txtCname, adoqCompany, "cname", 50);
    bind(lblCtype, " نوع موسسه / شرکت : ", txtCtype, adoqCompany, "ctype", 50);
    bind(lblEcode, " کد اقتصادي : ", txtEcode, adoqCompany, "ecode", 15);
    bind(lblCabb, " نام اختصاري : ", txtCabb, adoqCompany, "cabb", 30);
    bind(lblCedes, " عنوان (لاتين) : ", txtCedes, adoqCompany, "cedes", 50);
    bind(lblCename, " نام موسسه / شرکت (لاتين) : ", txtCename, adoqCompany, "cename", 50);
    bind(lblCno, " شماره ثبت : ", txtCno, adoqCompany, "c#", 20);
    bind(lblCity, " شهر : ", txtCity, adoqCompany, "city", 20);
    bind(lblPostal, " کد پستي : ", txtPostal, adoqCompany, "postal", 15);
    bind(lblPbox, " صندوق پستي : ", txtPbox, adoqCompany, "pbox", 20);
    bind(lblTel, " تلفن : ", txtTel, adoqCompany, "tel", 50);
    bind(lblMob, " تلفن همراه : ", txtMob, adoqCompany, "mob", 50);
    bind(lblFax, " دورنگار : ", txtFax, adoqCompany, "fax", 50);
    bind(lblEmail, " پست الکترونيک : ", txtEmail, adoqCompany, "email", 150);
    bind(lblEaddr, " آدرس(لاتين) : ", txtEaddr, adoqCompany, "eaddr", 200);
    bind(lblAddr, " آدرس : ", txtAddr, adoqCompany, "addr", 500);
    // These four belong to the staff query, so show_fields for one query leaves the boxes of the
    // other alone.
    bind(lblPname, " نام : ", txtPname, adoqPersons, "pname", 150);
    bind(lblPost, " سمت : ", txtPost, adoqPersons, "post", 150);
    bind(lblPno, " شماره پرسنلي : ", txtPno, adoqPersons, "p#", 15);
    bind(lblMno, " کد ملي : ", txtMno, adoqPersons, "m#", 12);

    DBGrid2.set_data_source(&adoqPersons);
    DBGrid2.set_read_only(true);
    for (const Column& c : kPersonsColumns)
        DBGrid2.add_column(c.field, c.title, c.width);

    const std::array<forms::Button*, 10> firm_nav = { &btnCFirst, &btnCPrior, &btnCNext, &btnCLast, &btnCInsert,
                                                      &btnCDelete, &btnCEdit, &btnCPost, &btnCCancel, &btnCRefresh };
    const std::array<forms::Button*, 10> staff_nav = { &btnPFirst, &btnPPrior, &btnPNext, &btnPLast, &btnPInsert,
                                                       &btnPDelete, &btnPEdit, &btnPPost, &btnPCancel, &btnPRefresh };
    // Index i stands for the same action in both button arrays, the hints and the glyphs, so the
    // four lists must keep one order.
    for (std::size_t i = 0; i < firm_nav.size(); ++i) {
        for (forms::Button* b : { firm_nav[i], staff_nav[i] }) {
            b->set_hint(kNavHints[i]);
            b->set_glyph(kNavGlyphs[i]);
        }
    }
    // Escape presses the firms' cancel button; the staff's cancel has no such key.
    btnCCancel.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmCompany::bind(forms::Label& label, const char* caption, forms::Edit& box, db::Query& query, const char* field,
                       int max_length)
{
    label.set_caption(caption);
    box.set_max_length(max_length);
    m_bound.push_back({ &box, &query, field });
    // The handler keeps a copy because m_bound grows with each call and may move its elements,
    // which would leave a reference dangling.
    const BoundBox bound = m_bound.back();
    box.on_change = [this, bound] { box_changed(bound); };
}

void TfrmCompany::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& action) { FormClose(action); };
    adoqCompany.on_before_post = [this](db::Query& q) { adoqCompanyBeforePost(q); };
    adoqCompany.on_after_post = [this](db::Query& q) { adoqCompanyAfterPost(q); };
    adoqPersons.on_new_record = [this](db::Query& q) { adoqPersonsNewRecord(q); };
    adoqCompany.subscribe([this](db::DatasetEvent event) {
        // When the state turns to Edit the field still holds the stored name. It is kept here
        // because by the time of the post the field holds the new one, and the staff must be found
        // by the old.
        if (event == db::DatasetEvent::StateChanged && adoqCompany.state() == db::DatasetState::Edit)
            m_cname_before_edit = adoqCompany.field("cname").as_string();
        if (event == db::DatasetEvent::Opened || event == db::DatasetEvent::Scrolled ||
            event == db::DatasetEvent::RowsChanged)
            open_persons();
        show_fields(adoqCompany);
    });
    adoqPersons.subscribe([this](db::DatasetEvent) { show_fields(adoqPersons); });

    const std::array<std::pair<forms::Button*, NavButton>, 10> firm_nav = { {
        { &btnCFirst, NavButton::First }, { &btnCPrior, NavButton::Prior }, { &btnCNext, NavButton::Next },
        { &btnCLast, NavButton::Last }, { &btnCInsert, NavButton::Insert }, { &btnCDelete, NavButton::Delete },
        { &btnCEdit, NavButton::Edit }, { &btnCPost, NavButton::Post }, { &btnCCancel, NavButton::Cancel },
        { &btnCRefresh, NavButton::Refresh },
    } };
    const std::array<std::pair<forms::Button*, NavButton>, 10> staff_nav = { {
        { &btnPFirst, NavButton::First }, { &btnPPrior, NavButton::Prior }, { &btnPNext, NavButton::Next },
        { &btnPLast, NavButton::Last }, { &btnPInsert, NavButton::Insert }, { &btnPDelete, NavButton::Delete },
        { &btnPEdit, NavButton::Edit }, { &btnPPost, NavButton::Post }, { &btnPCancel, NavButton::Cancel },
        { &btnPRefresh, NavButton::Refresh },
    } };
    // The action is copied by name into the capture, since C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [button, action] : firm_nav)
        button->on_click = [this, action = action] { navigate(adoqCompany, action); };
    for (const auto& [button, action] : staff_nav)
        button->on_click = [this, action = action] { navigate(adoqPersons, action); };

    // Enter walks the boxes of the firm's two tabs.
    for (const BoundBox& bound : m_bound) {
        if (bound.query != &adoqCompany) continue;
        forms::Edit* box = bound.box;
        box->on_key_press = [this, box](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            select_next(*box);
        };
    }
    // Firms are deleted by the navigator alone.
    DBGrid1.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

void TfrmCompany::FormShow()
{
    PageControl1.set_active_page(&TabSheet3);
    adoqCompany.close();
    adoqCompany.sql().clear();
    // The tables have no key: without an order a server returns an edited row last.
    adoqCompany.sql().add("select * from \"company\" order by \"cname\", \"cdes\"");
    adoqCompany.open();
    // A repeated call for the same firm returns early, so this costs no second read if the Opened
    // event has already brought the staff.
    open_persons();
}

void TfrmCompany::FormClose(forms::CloseAction&)
{
    // Whatever was typed and not posted goes, as the navigator's cancel would do.
    if (adoqPersons.active()) adoqPersons.cancel();
    // The staff go first: cancelling the firm can raise events that lead to open_persons, and its
    // settle_persons would post a changed staff row instead of dropping it.
    if (adoqCompany.active()) adoqCompany.cancel();
}

// Copies the current row of one query into its boxes, or empties them when the query is closed or
// has no rows. The flag and AllowCallback::No both keep box_changed from taking this for typing,
// which would put the query into edit mode.
void TfrmCompany::show_fields(const db::Query& query)
{
    m_showing_fields = true;
    for (const BoundBox& bound : m_bound) {
        // The box being typed into keeps its text and its caret.
        if (bound.query != &query || bound.box == m_typing_box) continue;
        std::string text;
        if (bound.query->active() && !bound.query->is_empty())
            text = as_text(const_cast<db::Query*>(bound.query)->field(bound.field).value());
        bound.box->set_text(text, forms::AllowCallback::No);
    }
    m_showing_fields = false;
}

void TfrmCompany::box_changed(const BoundBox& bound)
{
    if (m_showing_fields || !bound.query->active()) return;
    db::Query& query = *bound.query;
    const std::string text = bound.box->text();
    m_typing_box = bound.box;
    // Clears m_typing_box on every way out, including the early return and an exception. Left set,
    // it would make show_fields pass over this box from then on, and the box would keep its text
    // while the rows moved.
    struct Done {
        forms::Edit*& box;
        ~Done() { box = nullptr; }
    } done { m_typing_box };
    if (query.state() == db::DatasetState::Browse) {
        // Typing into a box of an empty list starts nothing to edit.
        if (query.is_empty()) return;
        // This must come before the field is written: the change to Edit is the moment when the
        // old firm name is taken. The events it raises refresh the other boxes, while m_typing_box
        // protects this one.
        query.edit();
    }
    // A box left empty stores no value, as a data-aware box does.
    query.field(bound.field) = text.empty() ? db::Value {} : db::Value { text };
}

void TfrmCompany::settle_persons()
{
    if (!adoqPersons.active() || adoqPersons.state() == db::DatasetState::Browse) return;
    // A changed staff row is stored and an unchanged one dropped. If the post throws, open_persons
    // stops before it closes the query, so the row is not lost by the move.
    if (adoqPersons.modified()) adoqPersons.post();
    else adoqPersons.cancel();
}

void TfrmCompany::open_persons()
{
    if (!adoqCompany.active()) return;
    // A firm still being inserted counts as none. The name parameter is then null, which equals
    // nothing in SQL, so the staff query is open but has no rows.
    const bool has_firm = !adoqCompany.is_empty() && adoqCompany.state() != db::DatasetState::Insert;
    const std::string cname = has_firm ? adoqCompany.field("cname").as_string() : std::string();
    // Events that leave the firm's name as it was stop here, which also keeps a staff row in the
    // middle of an edit from being settled. Going from firm A to firm B passes on: the row is
    // settled and the staff of B are read.
    if (adoqPersons.active() && cname == m_persons_of) return;
    settle_persons();
    adoqPersons.close();
    adoqPersons.sql().clear();
    adoqPersons.sql().add("select * from \"persons\" where \"cname\" = :cname order by \"pname\", \"post\"");
    adoqPersons.param("cname") = has_firm ? db::Value { cname } : db::Value {};
    adoqPersons.open();
    m_persons_of = cname;
    show_fields(adoqPersons);
}

void TfrmCompany::navigate(db::Query& query, NavButton button)
{
    if (!query.active()) return;
    forms::Edit& first_box = &query == &adoqCompany ? txtCdes : txtPname;
    switch (button) {
    case NavButton::First: query.first(); break;
    case NavButton::Prior: query.prior(); break;
    case NavButton::Next: query.next(); break;
    case NavButton::Last: query.last(); break;
    case NavButton::Insert:
        query.append();
        // The first box lies on this tab, so the tab is brought forward before the box gets the
        // focus.
        if (&query == &adoqCompany) PageControl1.set_active_page(&TabSheet1);
        first_box.set_focus();
        break;
    case NavButton::Delete:
        if (!query.is_empty()) query.delete_record();
        break;
    case NavButton::Edit:
        if (!query.is_empty()) query.edit();
        if (&query == &adoqPersons) first_box.set_focus();
        break;
    case NavButton::Post:
        try {
            query.post();
        } catch (...) {
            // The staff must not follow a rename that was not stored.
            if (&query == &adoqCompany) rollback_rename();
            throw;
        }
        break;
    case NavButton::Cancel: query.cancel(); break;
    case NavButton::Refresh:
        // Changes not yet posted are dropped before the rows are read again.
        if (query.state() != db::DatasetState::Browse) query.cancel();
        query.refresh();
        break;
    }
}

void TfrmCompany::rollback_rename()
{
    // Only a transaction begun for a rename is rolled back; one begun elsewhere leaves the flag
    // unset. The flag is cleared first, so an exception from the rollback does not lead to a
    // second one.
    if (!m_rename_open) return;
    m_rename_open = false;
    prog.dmHoruf.ADOConnection.RollbackTrans();
}

void TfrmCompany::adoqCompanyBeforePost(db::Query& query)
{
    // A transaction left by an earlier post that failed is ended first. Otherwise in_transaction()
    // below would be true and the staff would not follow this rename.
    rollback_rename();
    if (query.state() != db::DatasetState::Edit) return;
    const db::Value renamed = query.field("cname").value();
    const std::string old_name = m_cname_before_edit;
    // The staff stay as they are when the new name is null, when there was no old name to find
    // them by, or when the name has not changed.
    if (db::is_null(renamed) || old_name.empty() || db::to_text(renamed) == old_name) return;

    db::Connection& connection = prog.dmHoruf.ADOConnection;
    if (connection.in_transaction()) return;
    connection.BeginTrans();
    m_rename_open = true;
    adoqTemp.close();
    adoqTemp.sql().clear();
    // The firm's own row is not yet written and still counts under the old name. So 1 means this
    // firm alone, and the staff move with it; 2 means another firm bears the name too, and they
    // stay.
    adoqTemp.sql().add("select count(*) from \"company\" where \"cname\" = :old");
    adoqTemp.param("old") = old_name;
    adoqTemp.open();
    // Staff shared with another firm of the old name stay with that firm.
    const bool shared = adoqTemp.field(0).as_integer() > 1;
    adoqTemp.close();
    // The transaction stays open on this path as well: the firm's row is still to be written, and
    // adoqCompanyAfterPost commits it.
    if (shared) return;
    adoqTemp.sql().clear();
    // Renaming firm A to B turns every staff row of A into one of B here. The firm's row follows
    // with the post, and both are committed together.
    adoqTemp.sql().add("update \"persons\" set \"cname\" = :new where \"cname\" = :old");
    adoqTemp.param("new") = renamed;
    adoqTemp.param("old") = old_name;
    adoqTemp.exec_sql();
}

void TfrmCompany::adoqCompanyAfterPost(db::Query&)
{
    if (!m_rename_open) return;
    m_rename_open = false;
    prog.dmHoruf.ADOConnection.CommitTrans();
    // Forgetting the name forces a fresh read, even if an event during the post had already opened
    // the staff under the new name.
    m_persons_of.clear();
    open_persons();
}

void TfrmCompany::adoqPersonsNewRecord(db::Query& query)
{
    // No box shows the staff's firm name, so it is filled in here. Without it the new row would
    // not match the name open_persons selects by, and would be missing from the firm's staff at
    // the next read.
    if (adoqCompany.active() && !adoqCompany.is_empty())
        query.field("cname") = adoqCompany.field("cname").value();
}

// The heading over the firms and their navigator, the tabs taking the room under them: each
// caption beside its box, two to a row, and on the staff tab the staff with their navigator.
void TfrmCompany::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for the firms' five columns.
    DBGrid1.set_width(640);
    // The buttons stand in the order of the hints and glyphs given to them in the constructor.
    pnlNavCompany.set_arrangement(A::row({ btnCFirst, btnCPrior, btnCNext, btnCLast, btnCInsert, btnCDelete, btnCEdit,
                                           btnCPost, btnCCancel, btnCRefresh, A::stretch() }));
    pnlNavPersons.set_arrangement(A::row({ btnPFirst, btnPPrior, btnPNext, btnPLast, btnPInsert, btnPDelete, btnPEdit,
                                           btnPPost, btnPCancel, btnPRefresh, A::stretch() }));
    TabSheet1.set_arrangement(A::column({
        A::fields({ { lblCdes, txtCdes }, { lblCname, txtCname }, { lblCtype, txtCtype }, { lblEcode, txtEcode },
                    { lblCabb, txtCabb }, { lblCedes, txtCedes }, { lblCename, txtCename }, { lblCno, txtCno } },
                  2),
        A::stretch(),
    }));
    // The address is long: it has a row of its own.
    TabSheet2.set_arrangement(A::column({
        A::fields({ { lblCity, txtCity }, { lblPostal, txtPostal }, { lblPbox, txtPbox }, { lblTel, txtTel },
                    { lblMob, txtMob }, { lblFax, txtFax }, { lblEmail, txtEmail }, { lblEaddr, txtEaddr } },
                  2),
        A::fields({ { lblAddr, txtAddr } }),
        A::stretch(),
    }));
    TabSheet3.set_arrangement(A::column({
        A::fields({ { lblPname, txtPname }, { lblPost, txtPost }, { lblPno, txtPno }, { lblMno, txtMno } }, 2),
        A::fill(DBGrid2),
        pnlNavPersons,
    }));
    // The firms and their navigator lie outside the tabs, so they stay in view whichever tab is
    // open.
    set_arrangement(A::column({ lblHeading, A::fill(DBGrid1), pnlNavCompany, A::fill(PageControl1) }));
}
