#pragma once

#include "vouchers/VoucherNumbers.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace db {
class Connection;
}

namespace vouchers {

// The folder that holds a fiscal year's attachments, one folder in it per saved voucher,
// named by the voucher's number.
std::filesystem::path attachments_of_year(const std::filesystem::path& drive, const std::string& year);

// What a change of the year's voucher numbers asks of its attachment folders, so that a
// voucher shows its own files and no other's. The folders cannot take part in the book's
// transaction, so the moves are written into the book with the change itself and carried
// out once it is committed; a program killed half way finishes them at its next start.
// Nothing filed is ever removed: a folder no voucher owns any more is set aside under
// "set-aside", and what cannot be moved stays where it is and is named for the user.
class FolderMoves final {
public:
    // A deleted voucher's folder leaves the numbers.
    void set_aside(std::int64_t number);
    // The files of `other` join those of `into`; a name `into` already has gets the other
    // voucher's number added, so neither file gives way.
    void join(std::int64_t other, std::int64_t into);
    // Every folder of an old number takes its new one.
    void renumber(const NumberChanges& changes);

    // Writes the moves into the book, inside the transaction of the change they follow.
    // A year without folders, or whose folders the change leaves as they are, gets none.
    void record(db::Connection& book, const std::filesystem::path& drive, const std::string& year) const;

    enum class Kind { SetAside = 1, Join = 2, Renumber = 3 };
    struct Step {
        Kind kind;
        std::int64_t was;
        std::int64_t becomes;
    };

private:
    std::vector<Step> m_steps;
};

// Carries out, oldest first, every change written into the book for the folders of this
// drive and clears its record; a change interrupted at any point goes on from where it
// stood. Changes written for another workstation's folders are left to that workstation.
// Returns the places of what did not reach where it belongs, as they now stand.
std::vector<std::string> finish_folder_moves(db::Connection& book, const std::filesystem::path& drive);

// The warning that names what did not reach its voucher; nothing when all did.
std::string unmoved_message(const std::vector<std::string>& unmoved);

}  // namespace vouchers
