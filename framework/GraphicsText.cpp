// Text operations of the drawing context. Until the font classes exist these draw nothing and
// measure every text as 0 wide and 0 high; the font work replaces this file.
#include "framework/Graphics.h"

namespace Vorla
{

void Graphics::DrawString(std::string_view, int, int)
{
}

int Graphics::StringWidth(std::string_view)
{
	return 0;
}

int Graphics::WriteString(std::string_view, int, int, int, int, bool, int, int, int)
{
	return 0;
}

int Graphics::DrawStringColor(std::string_view theString, int theX, int theY, int theOldColor)
{
	return WriteString(theString, theX, theY, -1, -1, true, 0, -1, theOldColor);
}

int Graphics::WriteWordWrapped(const TRect<int>&, std::string_view, int, int, int*, int, int*)
{
	return 0;
}

int Graphics::DrawStringWordWrapped(std::string_view, int, int, int, int, int, int*)
{
	return 0;
}

int Graphics::GetWordWrappedHeight(int, std::string_view, int, int*)
{
	return 0;
}

} // namespace Vorla
