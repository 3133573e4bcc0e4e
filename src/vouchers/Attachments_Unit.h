#pragma once

#include "platform/forms/forms.h"

#include <filesystem>

class Program;

// The files filed with one voucher: its folder and the files in it, to look at only.
class TfrmAttachments final : public forms::Form {
public:
    explicit TfrmAttachments(Program& prog);

    forms::ListBox lstFolders { *this, "lstFolders" };
    forms::ListBox lstFiles { *this, "lstFiles" };

    // The folder the next showing lists.
    void set_path(const std::filesystem::path& folder);
    const std::filesystem::path& path() const { return m_folder; }
    // The folder list read again from the disk, and the files of the chosen folder.
    void refresh();

private:
    void lay_out();
    void wire_events();
    void list_files();

    std::filesystem::path m_folder;
    Program& prog;
};
