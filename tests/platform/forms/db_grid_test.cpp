/*
 * Drives a grid with simulated keys over a real two-row table and compares the query's state, the
 * grid's cells and the stored rows. Keys go through the form to the focused grid, which edits the
 * query's current record; leaving the row writes it. names() reads through a second query, so it
 * shows what is stored and not what is still pending. SetUp builds a fresh database for each test
 * and leaves the focus on the name column, where the typing is meant to land.
 */
#include "test_form.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace forms::testing {
namespace {

// A grid over two rows of a small table in a throwaway embedded database.
class Grid : public FormsTest {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "forms-grid-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Set only once the directory exists, so TearDown has nothing to delete if creating it
        // failed.
        root = pattern;
        std::filesystem::create_directories(root / "Data");
        conn = std::make_unique<db::Connection>("test", root / "Data");
        conn->set_connection_string(
            "Provider=SQLOLEDB.1;Integrated Security=SSPI;Initial Catalog=DGrid;Data Source=.\\sqlexpress");
        // The connection string names DGrid as its catalog, so the database is created before
        // open().
        conn->create_database("DGrid");
        conn->open();
        conn->execute_script("create table \"items\" (\"id\" int not null, \"name\" varchar(50) null,"
                             " constraint \"PK_items\" primary key (\"id\"));\n"
                             "insert into \"items\" values (1, 'one');\n"
                             "insert into \"items\" values (2, 'two');\n");
        query = std::make_unique<db::Query>(*conn);
        query->sql().add("select id, name from items order by id");
        query->open();
        grid = std::make_unique<DBGrid>(form, "DBGrid1");
        grid->set_data_source(query.get());
        grid->add_column("id", "ردیف");
        grid->add_column("name", "نام");
        form.show();
        grid->set_focus();
        // Column 1 is name; without this the typed text would be aimed at another column.
        grid->set_selected_index(1);
    }

    void TearDown() override
    {
        // Taken down in reverse order of use: the grid refers to the query and the query to the
        // connection. The files go last, when nothing has them open.
        grid.reset();
        query.reset();
        conn.reset();
        if (!root.empty()) std::filesystem::remove_all(root);
    }

    std::vector<std::string> names()
    {
        db::Query q(*conn);
        q.sql().add("select name from items order by id");
        q.open();
        std::vector<std::string> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.field("name").as_string());
        return out;
    }

    std::filesystem::path root;
    // Declared before the grid, which is built on it, and therefore destroyed after it.
    TestForm form{services};
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<DBGrid> grid;
};

TEST_F(Grid, TypingEditsTheCellAndLeavingTheRowPosts)
{
    form.type_text("ONE");
    EXPECT_EQ(query->state(), db::DatasetState::Edit);
    EXPECT_EQ(query->field("name").as_string(), "ONE") << "the first key replaces the cell";
    EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"})) << "nothing written before the row is left";

    form.press(Key::Down);
    EXPECT_EQ(query->state(), db::DatasetState::Browse);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"ONE", "two"}));

    form.press(Key::Down);   // past the last row: a new row to fill
    EXPECT_EQ(query->state(), db::DatasetState::Insert);
    form.press(Key::Up);     // left untouched, it is dropped
    EXPECT_EQ(query->state(), db::DatasetState::Browse);
    // The dropped row is gone from the query too, not just left unwritten.
    EXPECT_EQ(query->record_count(), 2);

    form.type_text("x");
    form.press(Key::Escape);
    // Up came back from the new row to the second one, so the value restored is "two".
    EXPECT_EQ(query->field("name").as_string(), "two") << "Escape cancels the row";
}

// A cell takes what its column holds, typed or pasted; the first key still replaces the cell.
TEST_F(Grid, ACellStopsAtItsColumnsLimitTypedOrPasted)
{
    grid->column(1).set_max_length(4);
    form.type_text("abcdef");
    EXPECT_EQ(query->field("name").as_string(), "abcd");
    form.press(Key::Down);
    // Only the first line of a paste counts, and the limit then cuts "ghijkl" to "ghij".
    form.insert_text("ghijkl\r\nmn");
    EXPECT_EQ(grid->editor_text(), "ghij");
    // Leaving the second row posts it, which is what lets names() see the pasted text.
    form.press(Key::Up);
    EXPECT_EQ(names(), (std::vector<std::string>{"abcd", "ghij"}));
}

// Escape on the focused grid: an edit to cancel keeps it, otherwise the window's
// cancel button (or key preview) gets it.
TEST_F(Grid, EscapeCancelsAPendingEditElseGoesToTheWindow)
{
    int cancels = 0;
    form.btnCancel.set_cancel(true);
    form.btnCancel.on_click = [&] { ++cancels; };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int presses;                  // Escapes in a row
        int cancels;                  // cancel button clicks they cause
        std::vector<std::string> names;
        // Record count after the Escapes, or -1 where the query is closed.
        int rows;
    };
    // With two presses on a typed cell, the first cancels the edit and only the second clicks the
    // button. The untouched new row is still counted, giving 3, because its Escape went to the
    // window; once typed into, the row is cancelled and the count returns to 2.
    const std::vector<Case> cases = {
        {"browsing", [] {}, 1, 1, {"one", "two"}, 2},
        {"a typed cell", [&] { form.type_text("x"); }, 1, 0, {"one", "two"}, 2},
        {"a typed cell, twice", [&] { form.type_text("x"); }, 2, 1, {"one", "two"}, 2},
        // A row nobody typed in is no edit: the window closes with it.
        {"an untouched new row from Down", [&] { form.press(Key::Down); form.press(Key::Down); }, 1, 1, {"one", "two"}, 3},
        {"a new row from Down typed into", [&] { form.press(Key::Down); form.press(Key::Down); form.type_text("n"); }, 1, 0, {"one", "two"}, 2},
        {"a new row typed into", [&] { form.press(Key::Insert); form.type_text("n"); }, 1, 0, {"one", "two"}, 2},
        {"an editor opened by F2", [&] { form.press(Key::F2); }, 1, 0, {"one", "two"}, 2},
        {"a closed query", [&] { query->close(); }, 1, 1, {"one", "two"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may leave the query closed or standing on a new row, so each one starts
        // from a reopened query with the name column selected.
        query->close();
        query->open();
        grid->set_data_source(query.get());
        grid->set_selected_index(1);
        cancels = 0;
        c.arrange();
        // True means that something took the key, be it the grid or the cancel button; the click
        // count below tells which.
        for (int i = 0; i < c.presses; ++i) EXPECT_TRUE(form.key_down(Key::Escape));
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_FALSE(grid->has_pending_edit());
        EXPECT_EQ(query->active() ? query->record_count() : -1, c.rows);
        EXPECT_EQ(names(), c.names);
    }

    // Key preview still sees Escape before the grid, edit or not.
    query->open();
    // With the cancel button out of play, the second Escape below finds no taker and key_down
    // returns false.
    form.btnCancel.set_cancel(false);
    int previewed = 0;
    form.set_key_preview(true);
    form.on_key_down = [&](KeyEvent& e) {
        if (e.key == Key::Escape) ++previewed;
    };
    form.type_text("y");
    EXPECT_TRUE(form.key_down(Key::Escape)) << "the grid cancels after the preview";
    EXPECT_FALSE(form.key_down(Key::Escape)) << "nothing else wants it";
    // The preview counts both presses, including the one that the grid then used to cancel.
    EXPECT_EQ(previewed, 2);
    EXPECT_EQ(query->field("name").as_string(), "one");
}

TEST_F(Grid, ReadOnlyColumnsColumnMovesAndCellStyle)
{
    grid->column(0).set_read_only(true);
    std::vector<std::string> steps;
    // The exit handler still sees the old column index and the enter handler already the new one,
    // hence "exit 1" before "enter 0".
    grid->on_col_exit = [&] { steps.push_back("exit " + std::to_string(grid->selected_index())); };
    grid->on_col_enter = [&] { steps.push_back("enter " + std::to_string(grid->selected_index())); };
    form.press(Key::Right);   // right to left: Right goes back to the first column
    EXPECT_EQ(steps, (std::vector<std::string>{"exit 1", "enter 0"}));
    form.type_text("9");
    // Typing into the read-only column does not even start an edit.
    EXPECT_EQ(query->state(), db::DatasetState::Browse);

    // The number passed in matches the grid's row counted from 0: 1 colours the second row.
    // Returning no value leaves the row in the window colour.
    grid->row_color = [](int recno) -> std::optional<Color> {
        if (recno == 1) return clYellow;
        return std::nullopt;
    };
    // The handler changes the event's style, and cell_style reports the result: bold for column 1
    // only.
    grid->on_draw_column_cell = [](DrawCellEvent& e) {
        if (e.column == 1) e.bold = true;
    };
    EXPECT_EQ(grid->cell_style(1, 0).color, clYellow);
    EXPECT_EQ(grid->cell_style(0, 0).color, clWindow);
    EXPECT_TRUE(grid->cell_style(0, 1).bold);
    EXPECT_EQ(grid->cell_text(1, 1), "two");

    GridColumn* clicked = nullptr;
    grid->on_title_click = [&](GridColumn* c) { clicked = c; };
    grid->click_title(1);
    // The handler gets the grid's own column object, not a copy.
    EXPECT_EQ(clicked, &grid->column(1));
    grid->click_cell(1, 1);
    EXPECT_EQ(grid->row(), 1);
}

}  // namespace
}  // namespace forms::testing
