#pragma once

#include "vouchers/VoucherNumbers.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vouchers {

// The folder that holds a fiscal year's attachments, one folder in it per saved voucher,
// named by the voucher's number.
std::filesystem::path attachments_of_year(const std::filesystem::path& drive, const std::string& year);

// The folders of a year made to follow a change of its voucher numbers, once the change is
// committed, so that a voucher shows its own files and no other's. Nothing filed is ever
// removed: a folder no voucher owns any more is set aside under "set-aside", and a file or
// folder that cannot be moved stays where it is and is named in unmoved() for the user.
class AttachmentFolders final {
public:
    explicit AttachmentFolders(std::filesystem::path year_folder);

    std::filesystem::path of(std::int64_t number) const;
    // A deleted voucher's folder leaves the numbers.
    void set_aside(std::int64_t number);
    // The files of `other` join those of `into`; a name `into` already has gets the other
    // voucher's number added, so neither file gives way.
    void join(std::int64_t other, std::int64_t into);
    // Every folder of an old number takes its new one. All move out of the numbers first and
    // then into their new places, so no two ever meet half way; a folder already at a new
    // place, which no voucher owns, is set aside first.
    void renumber(const NumberChanges& changes);

    // The places of what did not reach where it belongs, as they now stand.
    const std::vector<std::string>& unmoved() const { return m_unmoved; }

private:
    bool move(const std::filesystem::path& from, const std::filesystem::path& to);
    bool set_aside(const std::filesystem::path& folder);
    std::filesystem::path free_place(const std::filesystem::path& folder, const std::string& stem,
        const std::string& tail) const;

    std::filesystem::path m_year;
    std::vector<std::string> m_unmoved;
};

}  // namespace vouchers
