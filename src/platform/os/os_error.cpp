/*
 * Builds the message of a failed platform call. The Failure picks a Persian line with the path in
 * it, and text::with_reason joins the system's reason to that line. The whole text must be ready
 * before the constructor's body runs, because std::runtime_error takes it once.
 */
#include "platform/os/os_error.h"

#include "platform/text/reason.h"

#include <system_error>

namespace os {

namespace {

// Only Copy reads `other`. The switch has no default, so a compiler can warn when a new Failure
// lacks its line; a value outside the enum yields the bare path.
std::string lead_line(Failure failure, const std::filesystem::path& path, const std::filesystem::path& other)
{
    const std::string p = path.string();
    switch (failure) {
    case Failure::Delete: return "پرونده " + p + " حذف نشد";
    case Failure::Copy: return "پرونده " + p + " در " + other.string() + " کپي نشد";
    case Failure::CreateFolder: return "پوشه " + p + " ساخته نشد";
    case Failure::ReadFolder: return "پوشه " + p + " خوانده نشد";
    case Failure::DeleteFolder: return "پوشه " + p + " حذف نشد";
    case Failure::Read: return "پرونده " + p + " خوانده نشد";
    case Failure::Write: return "پرونده " + p + " نوشته نشد";
    case Failure::Lock: return "قفل اجراي برنامه در پرونده " + p + " گرفته نشد";
    case Failure::FindProgram: return "مسير پرونده برنامه از " + p + " خوانده نشد";
    case Failure::NotInstalled: return "برنامه " + p + " در پوشه Zoda_vusk/Source نصب نشده است";
    }
    return p;
}

} // namespace

OsError::OsError(Failure failure, const std::filesystem::path& path, const std::string& reason,
                 const std::filesystem::path& other)
    : std::runtime_error(text::with_reason(lead_line(failure, path, other), reason))
    , m_failure(failure)
{
}

std::string system_reason(int error)
{
    return std::generic_category().message(error);
}

} // namespace os
