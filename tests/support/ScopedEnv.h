// Sets an environment variable for the life of the object and restores the old value (or
// its absence) afterwards; used to choose SDL's audio driver before audio starts.
#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace TarvonTest
{

class ScopedEnv
{
public:
	ScopedEnv(const char* theName, const std::string& theValue) : mName(theName)
	{
		if (const char* anOld = std::getenv(theName))
			mOld = anOld;
		setenv(theName, theValue.c_str(), 1);
	}
	~ScopedEnv()
	{
		if (mOld)
			setenv(mName.c_str(), mOld->c_str(), 1);
		else
			unsetenv(mName.c_str());
	}
	ScopedEnv(const ScopedEnv&) = delete;
	ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
	std::string mName;
	std::optional<std::string> mOld;
};

// Local dates in UTC for the life of the object; the zone is read again on both sides.
class ScopedUtcZone
{
public:
	ScopedUtcZone()
	{
		mEnv.emplace("TZ", "UTC0");
		tzset();
	}
	~ScopedUtcZone()
	{
		mEnv.reset();
		tzset();
	}
	ScopedUtcZone(const ScopedUtcZone&) = delete;
	ScopedUtcZone& operator=(const ScopedUtcZone&) = delete;

private:
	std::optional<ScopedEnv> mEnv;
};

} // namespace TarvonTest
