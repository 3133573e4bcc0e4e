#pragma once

#include "platform/forms/forms.h"
#include "platform/ini/ini_file.h"

#include <optional>
#include <string>
#include <vector>

class Program;

// The workplaces registered in section Workplace of Setting.ini: "w"n names workplace n,
// "d"n its database; indexes may have gaps.
namespace workplaces {

inline constexpr const char* kSection = "Workplace";

struct Entry {
    int index = 0;
    std::string name;
    std::string database;
};

// The largest index any "w"n or "d"n key of the section holds; -1 for none.
int largest_index(const ini::IniFile& settings);
// The indexes with a name, in ascending order.
std::vector<Entry> read_list(const ini::IniFile& settings);
// The first workplace of that name in index order.
std::optional<Entry> find_by_name(const ini::IniFile& settings, const std::string& name);
// The smallest index from 0 whose name is empty or absent.
int free_index(const ini::IniFile& settings);

// A database name from the settings may reach a statement as an identifier only when it
// is a plain name (letters, digits, '_', not starting with a digit); throws
// std::invalid_argument otherwise.
const std::string& checked_catalogue(const std::string& name);
// The catalogues of the suite itself, which no workplace command may drop.
bool is_system_catalogue(const std::string& name);

// A workplace title made fit to be part of a file name on any file system.
std::string file_name_part(const std::string& title);

}  // namespace workplaces

// The workplace window: lists the workplaces and creates, renames and deletes them.
class TfrmWorkPlace final : public forms::Form {
public:
    explicit TfrmWorkPlace(Program& prog);

    forms::StringGrid StringGrid1 { *this, "StringGrid1" };
    forms::Edit txtSelected { *this, "txtSelected" };   // the selected name, never shown
    forms::PageControl PageControl1 { *this, "PageControl1" };
    forms::TabSheet TabSheet1 { PageControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { PageControl1, "TabSheet2" };
    forms::TabSheet TabSheet3 { PageControl1, "TabSheet3" };
    forms::Label Label1 { TabSheet1, "Label1" };
    forms::Edit txtCreatName { TabSheet1, "txtCreatName" };
    forms::Label Label2 { TabSheet1, "Label2" };
    forms::ComboBox cmbSimilar { TabSheet1, "cmbSimilar" };
    forms::Button btnCreatGroup { TabSheet1, "btnCreatGroup" };
    forms::Label Label3 { TabSheet2, "Label3" };
    forms::Edit txtEditName { TabSheet2, "txtEditName" };
    forms::Button btnEditGroup { TabSheet2, "btnEditGroup" };
    forms::Button btnDelete { TabSheet3, "btnDelete" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void StringGrid1Click();
    void PageControl1Change();
    void btnCreatGroupClick();
    void btnEditGroupClick();
    void btnDeleteClick();
    void txtCreatNameKeyDown(forms::KeyEvent& e);
    void txtCreatNameKeyPress(forms::KeyPressEvent& e);
    void cmbSimilarKeyPress(forms::KeyPressEvent& e);
    void txtEditNameKeyPress(forms::KeyPressEvent& e);
    void FormResize();

private:
    void lay_out();
    void wire_events();
    void fill_list();
    void clear_selection();
    void inform(const std::string& text);
    // The copy of source as the database target, emptied but for the kept tables.
    void make_database(const std::string& source, const std::string& target);
    ini::IniFile& settings();

    Program& prog;
};
