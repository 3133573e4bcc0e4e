/*
 * Shows a voucher's attachment folder as two lists, the folders on one side and the files of the
 * chosen one on the other. Setting the path only stores it, so a refresh must follow before the
 * lists show the new folder. Each click on a folder reads its files from the disk again.
 */
#include "vouchers/Attachments_Unit.h"

#include "platform/os/files.h"
#include "program/Program.h"
#include "vouchers/SanadTexts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The names in a folder of one kind, in the order a listing shows them.
std::vector<std::string> names_in(const fs::path& folder, bool folders)
{
    std::vector<std::string> names;
    for (const fs::path& entry : os::entries_in(folder, folders ? os::Entries::Folders : os::Entries::Files))
        names.push_back(entry.filename().string());
    // Sorted by character codes, so "B.pdf" comes before "a.pdf".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TfrmAttachments::TfrmAttachments(Program& prog)
    : forms::Form(prog.services, "frmAttachments")
    , prog(prog)
{
    set_caption(sanad_tx::kAttachmentsCaption);
    set_key_preview(true);
    lay_out();
    wire_events();
}

void TfrmAttachments::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::row({ A::fill(lstFolders), A::fill(lstFiles) }));
}

void TfrmAttachments::wire_events()
{
    lstFolders.on_click = [this] { list_files(); };
    on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Escape) return;
        e.clear();
        close();
    };
}

void TfrmAttachments::set_path(const fs::path& folder) { m_folder = folder; }

void TfrmAttachments::refresh()
{
    // The voucher's folder first, then any folder inside it.
    lstFolders.items().clear();
    lstFolders.items().add(m_folder.filename().string());
    for (const auto& name : names_in(m_folder, true)) lstFolders.items().add(name);
    // The row is chosen before the files are listed, because list_files takes its folder from the
    // chosen row.
    lstFolders.set_item_index(0);
    list_files();
}

void TfrmAttachments::list_files()
{
    const int index = lstFolders.item_index();
    // Row 0 is the voucher's own folder, and so is no choice at all (an index below 0); later rows
    // name folders inside it.
    const fs::path folder = index <= 0 ? m_folder : m_folder / lstFolders.items()[index];
    lstFiles.items().clear();
    for (const auto& name : names_in(folder, false)) lstFiles.items().add(name);
}
