// Folder and file permissions that hold for the calling thread even when the suite runs as the
// superuser: while the object lives, the thread's effective capabilities lack the overrides of
// permission checks, so a read-only folder refuses its writes as it would for any user.
// NOTE: capabilities belong to a thread; only the thread that made the object is affected.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TarvonTest
{

class FilePermissionsApply
{
public:
	FilePermissionsApply()
	{
		mHeader.version = _LINUX_CAPABILITY_VERSION_3;
		mHeader.pid = 0;
		mHeld = ::syscall(SYS_capget, &mHeader, mOld) == 0;
		if (!mHeld)
			return;
		__user_cap_data_struct aNew[2] = { mOld[0], mOld[1] };
		constexpr unsigned kOverrides = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH) |
			CAP_TO_MASK(CAP_FOWNER);
		aNew[0].effective &= ~kOverrides;
		mHeld = ::syscall(SYS_capset, &mHeader, aNew) == 0;
	}
	~FilePermissionsApply()
	{
		if (mHeld)
			::syscall(SYS_capset, &mHeader, mOld);
	}
	FilePermissionsApply(const FilePermissionsApply&) = delete;
	FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

private:
	__user_cap_header_struct mHeader {};
	__user_cap_data_struct mOld[2] {};
	bool mHeld = false;
};

} // namespace TarvonTest
