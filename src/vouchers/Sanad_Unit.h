#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "session/ShamsiDate.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Program;

// Voucher entry: one voucher at a time, typed line by line; each complete line is stored
// the moment its amount is entered, under the working key until F10 numbers the voucher.
class TfrmSanad final : public forms::Form {
public:
    explicit TfrmSanad(Program& prog);

    // Store operations.
    int calc_s_number();
    int calc_atf_number();
    void set_next_rno();
    bool if_sanad_in_hs_exist(std::int64_t sno);
    bool if_sanad_fixed(std::int64_t sno);
    bool if_rno_exists(std::int64_t rno);
    void load_sanad_header();
    void open_sanad_rows();
    void insert_into_bs();
    bool update_bs_row(std::int64_t rno);   // false when no line has that number
    void update_sanad_to_ufix(std::int64_t sno);
    void mark_sanad_state();   // a loaded voucher's state after a change of its lines
    void update_sanad_to_temp(std::int64_t sno);
    void fix_current_Sno(std::int64_t final_number);
    void delete_temporary_rows();
    std::int64_t return_sum_bed_for_this_doc();
    std::int64_t return_sum_bes_for_this_doc();
    void show_doc_sums();
    void Build_editmask();
    static bool if_Date_valid(const std::string& date) { return ::if_Date_valid(date); }

    // The open-voucher protocol: shows the window and loads the voucher by its number.
    void open_sanad(std::int64_t sno);

    // Nature of accounts.
    std::string check_Kol_Mah(const std::string& kol);
    std::string check_Moein_scope(const std::string& kol, const std::string& moein);
    bool Both_Bed_Bes_Teydoreh(const std::string& kol, const std::string& moein);

    // Account chain and name boxes.
    void level_layout(int n);
    void lock_all_details();
    void open_all_details();
    void init_Kcombos();
    void init_Mcombos();
    void init_Tafsil_Combo(const std::string& code, const std::string& level);
    void show_all_tafsils();
    void show_row_titles();

    // What an account picker hands back: a code into the current row.
    void write_row_code(const std::string& field, const std::string& code);

    // The working key: the workstation number followed by the next voucher number.
    std::string working_key();
    void new_sanad();   // F4
    void start_new(std::int64_t next);

    // Row commands and the windows the keys open.
    void insert_row_above();            // F6
    void delete_row();                  // F7
    void put_difference();              // F9
    void repeat_description();          // Insert in the grid
    void pick_standard_description();   // Ctrl+Insert
    void show_tafsil_balance();         // F8
    void show_key_help();               // F2
    void show_search();                 // F5
    void show_turnover();               // F11
    void start_calculator();            // Ctrl+F2
    void show_help_topic();             // F1, at the topic of the focused control

    // Attachments: a folder per voucher, by fiscal year and final number; a new voucher's
    // files wait under its working key until the save gives it its number.
    std::filesystem::path attachment_folder();
    void add_attachments();
    void show_attachments();

    // Cheque rows and returned cheques.
    bool check_if_cheq_exists_in_bargashti(const std::string& number);
    void insert_into_bargashti(const std::string& number);
    void Delete_from_bargashti(const std::string& number);
    std::int64_t cheq_enter_time(const std::string& number);
    bool if_sure_that_cheq_exited(const std::string& number);
    bool fill_cheq_info_into_Boxes(const std::string& number);
    bool fill_cheq_info_into_Boxes_like_first_entrance(const std::string& number);
    void CheqNo_Enter(const std::string& number);
    void reload_banks();

    // Header.
    forms::Panel pnlHeader { *this, "pnlHeader" };
    forms::Edit txtSno { pnlHeader, "txtSno" };
    forms::Edit txtSno1 { pnlHeader, "txtSno1" };
    forms::Edit txtAtf { pnlHeader, "txtAtf" };
    forms::Edit txtSecondary { pnlHeader, "txtSecondary" };
    forms::MaskEdit txtDate { pnlHeader, "txtDate" };
    forms::Edit txtAttach { pnlHeader, "txtAttach" };
    forms::Edit txtSDes { pnlHeader, "txtSDes" };
    forms::Label lblSno { pnlHeader, "lblSno" };
    forms::Label lblAtf { pnlHeader, "lblAtf" };
    forms::Label lblSecondary { pnlHeader, "lblSecondary" };
    forms::Label lblDate { pnlHeader, "lblDate" };
    forms::Label lblAttach { pnlHeader, "lblAttach" };
    forms::Label lblSDes { pnlHeader, "lblSDes" };
    forms::Button btnAttach { pnlHeader, "btnAttach" };
    forms::Button btnKeys { pnlHeader, "btnKeys" };
    // The cheque panel (its rules come with the cheque rows).
    forms::Panel pnlEDate { pnlHeader, "pnlEDate" };
    forms::Edit txtCHNo { pnlEDate, "txtCHNo" };
    forms::MaskEdit txtEDate { pnlEDate, "txtEDate" };
    forms::ComboBox cmbBank { pnlEDate, "cmbBank" };
    forms::CheckBox chkBargashti { pnlEDate, "chkBargashti" };
    forms::Label lblCHNo { pnlEDate, "lblCHNo" };
    forms::Label lblEDate { pnlEDate, "lblEDate" };
    forms::Label lblBank { pnlEDate, "lblBank" };

    // Lines.
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    db::Query adoqbs;
    db::Query adoqTemp;

    // Account names.
    forms::GroupBox grpNames { *this, "grpNames" };
    forms::ComboBox cmbKol { grpNames, "cmbKol" };
    forms::ComboBox cmbMoein { grpNames, "cmbMoein" };
    forms::ComboBox cmbT1 { grpNames, "cmbT1" };
    forms::ComboBox cmbT2 { grpNames, "cmbT2" };
    forms::ComboBox cmbT3 { grpNames, "cmbT3" };
    forms::ComboBox cmbT4 { grpNames, "cmbT4" };
    forms::ComboBox cmbT5 { grpNames, "cmbT5" };
    forms::ComboBox cmbT6 { grpNames, "cmbT6" };
    forms::ComboBox cmbT7 { grpNames, "cmbT7" };
    forms::ComboBox cmbT8 { grpNames, "cmbT8" };
    forms::Label lblKol { grpNames, "lblKol" };
    forms::Label lblMoein { grpNames, "lblMoein" };
    forms::Label lblT1 { grpNames, "lblT1" };
    forms::Label lblT2 { grpNames, "lblT2" };
    forms::Label lblT3 { grpNames, "lblT3" };
    forms::Label lblT4 { grpNames, "lblT4" };
    forms::Label lblT5 { grpNames, "lblT5" };
    forms::Label lblT6 { grpNames, "lblT6" };
    forms::Label lblT7 { grpNames, "lblT7" };
    forms::Label lblT8 { grpNames, "lblT8" };

    // Totals: number boxes the program computes with, display boxes over them.
    forms::Panel pnlSums { *this, "pnlSums" };
    forms::Edit txtSumBed { pnlSums, "txtSumBed" };
    forms::Edit txtSumBes { pnlSums, "txtSumBes" };
    forms::Edit txtDiff { pnlSums, "txtDiff" };
    forms::Edit txtShowBed { *this, "txtShowBed" };
    forms::Edit txtShowBes { *this, "txtShowBes" };
    forms::Edit txtShowDiff { *this, "txtShowDiff" };
    forms::Label lblSide { *this, "lblSide" };
    forms::Edit txtHoruf { *this, "txtHoruf" };

    forms::Edit txtDes { *this, "txtDes" };
    forms::Label lblDes { *this, "lblDes" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button Button1 { *this, "Button1" };
    forms::Button btnExit { *this, "btnExit" };

    // Window-wide keys.
    forms::PopupMenu pmnuSanad { *this, "pmnuSanad" };
    forms::MenuItem mnuNew { pmnuSanad, "mnuNew" };
    forms::MenuItem mnuSave { pmnuSanad, "mnuSave" };
    forms::MenuItem mnuPick { pmnuSanad, "mnuPick" };
    forms::MenuItem mnuDefine { pmnuSanad, "mnuDefine" };
    forms::MenuItem mnuUndo { pmnuSanad, "mnuUndo" };
    forms::MenuItem mnuHelp { pmnuSanad, "mnuHelp" };
    forms::MenuItem mnuKeys { pmnuSanad, "mnuKeys" };
    forms::MenuItem mnuSearch { pmnuSanad, "mnuSearch" };
    forms::MenuItem mnuInsertRow { pmnuSanad, "mnuInsertRow" };
    forms::MenuItem mnuDeleteRow { pmnuSanad, "mnuDeleteRow" };
    forms::MenuItem mnuTafMos { pmnuSanad, "mnuTafMos" };
    forms::MenuItem mnuBalance { pmnuSanad, "mnuBalance" };
    forms::MenuItem mnuTurnover { pmnuSanad, "mnuTurnover" };
    forms::MenuItem mnuCalc { pmnuSanad, "mnuCalc" };
    forms::MenuItem mnuStdDes { pmnuSanad, "mnuStdDes" };
    // The grid's own keys.
    forms::PopupMenu pmnuGrid { *this, "pmnuGrid" };
    forms::MenuItem mnuRepeatDes { pmnuGrid, "mnuRepeatDes" };

    // Follow-up values held for the next line store, the previous description, and the
    // flag of a save started from the close prompt.
    std::string s1;
    std::string s2;
    std::string strPrevDes;
    bool boolCloseSave = false;

    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormCloseQuery(bool& can_close);
    void FormClose(forms::CloseAction& action);
    void btnSaveClick();
    void Button1Click();
    void btnExitClick();
    void txtSnoChange();
    void txtDateKeyDown(forms::KeyEvent& e);
    void txtDateExit();
    void txtAttachKeyPress(forms::KeyPressEvent& e);
    void txtAttachChange();
    void txtSDesKeyDown(forms::KeyEvent& e);
    void txtSecondaryKeyPress(forms::KeyPressEvent& e);
    void DBGrid1KeyPress(forms::KeyPressEvent& e);
    void DBGrid1KeyDown(forms::KeyEvent& e);
    void DBGrid1ColEnter();
    void adoqbsAfterScroll();
    void adoqbsAfterCancel(std::int64_t cancelled_rno);
    void adoqbsNewRecord();
    void txtSumChange();
    void F3Pick();
    void F12Define();
    void undo_row();   // Ctrl+B
    void cmbKolSelect();
    void cmbMoeinSelect();
    void cmbTSelect(int level);   // the name box of detail level 1 to 8
    void txtCHNoKeyDown(forms::KeyEvent& e);
    void txtCHNoKeyPress(forms::KeyPressEvent& e);
    void txtEDateKeyDown(forms::KeyEvent& e);
    void txtEDateExit();
    void cmbBankKeyDown(forms::KeyEvent& e);
    void chkBargashtiClick();
    void DBGrid1Enter();
    void lblAttachClick();

private:
    static constexpr const char* kYes = "بلي";
    static constexpr const char* kEmptyDate = "  /  /  ";
    static constexpr forms::Color kFocusColour = 0x005EFFFF;
    // The widths of the line's text columns in bs: what their boxes and cells take.
    static constexpr int kDesLength = 150;       // des, and alarmdes
    static constexpr int kChequeNoLength = 15;   // ch#, and c# in bargashti
    static constexpr int kBankLength = 50;

    // The grid's columns by position, and the line field each shows.
    static constexpr int colRno = 0;
    static constexpr int colKol = 1;
    static constexpr int colMoein = 2;
    static constexpr int colT1 = 3;
    static constexpr int colDes = 11;
    static constexpr int colBed = 12;
    static constexpr int colBes = 13;
    static constexpr const char* kFields[14]
        = { "rno", "k#", "m#", "t#1", "t#2", "t#3", "t#4", "t#5", "t#6", "t#7", "t#8", "des", "bed", "bes" };
    static std::string detail_field(int level) { return "t#" + std::to_string(level); }

    void lay_out();
    void wire_events();
    void wire_keys();
    void wire_cheques();
    void build_grid();
    void header_colours(forms::Edit& box);

    // Grid helpers.
    std::string cell(const std::string& field);
    void set_cell(const std::string& field, db::Value value);
    void clear_cell(const std::string& field) { set_cell(field, db::Value {}); }
    void ensure_edit();
    void go_column(int index);
    void go_detail_or_des(int level);
    int column() const { return DBGrid1.selected_index(); }
    bool row_complete();
    std::int64_t amount(const std::string& field);
    void enter_walk();
    void enter_check(int col);
    bool settle_amount(int col, int other);   // true when the column holds an amount
    void store_at_a4();
    void store_at_c();
    bool store_row();   // true when it updated a stored line
    void assign_line(std::int64_t key, std::int64_t rno);
    void keep_rno_order();
    std::pair<std::int64_t, std::string> top_stored_line();   // highest number, its description
    void insert_row_above_first();
    void insert_row_at(std::int64_t rno);   // the lines from rno on move down one
    // What the store holds for the current row, when it is a stored line.
    std::optional<std::pair<std::int64_t, std::int64_t>> stored_amounts();
    // Attachments of a new voucher: waiting under its key, filed at its number at the save,
    // and gone with it when it is discarded.
    std::filesystem::path attachments_root();
    std::filesystem::path pending_attachment_folder();
    void file_attachments(std::int64_t final_number);
    void discard_pending_attachments();
    // The row shown on the cheque panel; the first line of a cheque number copied into it.
    bool is_cheque_kol(const std::string& kol) const;
    void show_cheque_of_row();
    bool copy_first_cheque_line(const std::string& number, bool same_side);
    void append_blank_row();
    void clear_names();
    void set_detail_open(int level, bool open);
    void empty_details_from(int level);
    void clear_below_kol();   // the subsidiary and detail codes of a former general account
    void complete_date();
    void open_new(std::int64_t next);   // a new voucher, whatever is saved under `next` meanwhile
    void refresh_totals_display();

    // Working keys that no other workstation holds and no saved voucher reaches.
    void ensure_working_keys_table();
    void reserve_working_key(std::int64_t next);
    std::optional<std::int64_t> held_key();   // the key of the new voucher this window holds
    std::int64_t lines_under(std::int64_t key);
    std::int64_t free_key_for(std::int64_t sysid, std::int64_t from_number);
    void move_key_off(std::int64_t number);
    bool save_sanad();   // false when a check stopped it
    bool loaded() const { return m_loaded; }
    void save_log_file(const std::string& message, std::int64_t sno);

    // A statement of the window: the year (:y) and the working key (:key) bound wherever
    // the text names them, any other parameter by name.
    struct Bind {
        const char* name;
        db::Value value;
    };
    void prepare(db::Query& q, const std::string& sql, std::initializer_list<Bind> binds = {});
    void key_guard(std::optional<db::Transaction>& t, const std::string& sql);
    std::string key_read(const std::string& sql) const;
    std::int64_t number_of(const std::string& sql, std::initializer_list<Bind> binds = {});
    bool any_row(const std::string& sql, std::initializer_list<Bind> binds = {});
    int run(const std::string& sql, std::initializer_list<Bind> binds = {});
    std::int64_t stored_line_count();
    // The current row's codes, texts and amounts as a store statement takes them.
    void check_row_lengths();
    void bind_row_values(db::Query& q);
    // Whether the row's chain asks for a code of detail level 1 or 2.
    bool chain_calls_for(int level);

    // Name lists: every title of a level, the level-2 accounts related to a level-1
    // account, the level-1 accounts the row's subsidiary account allows.
    std::vector<std::string> level_titles(int level, bool by_title = false);
    std::vector<std::string> related_titles(const std::string& tafsil);
    std::vector<std::string> allowed_titles();

    forms::ComboBox& detail_box(int level);
    forms::Label& detail_label(int level);

    std::int64_t m_key_id = 0;     // the reservation of a new voucher's working key
    bool m_loaded = false;         // a stored voucher is shown (its number is the key)
    bool m_fixed = false;
    bool m_loading = false;
    bool m_closing = false;
    bool m_reloading = false;      // the rows query is being refilled by the window itself
    bool m_followup_ran = false;   // the follow-up dialog ran for the next store
    bool m_bank_then_moein = false;   // a bank chosen after a due date sends the grid to m#
    std::optional<std::int64_t> m_cancelled_rno;
    std::optional<std::string> m_define_rno;   // the line an F12 editor writes back into
    // The amount column F9 zeroed: it stays shut while the row is the current one.
    std::optional<int> m_balance_lock;
    Program& prog;
};
