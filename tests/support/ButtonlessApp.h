// An application class for tests and fuzz targets that do not care about button callbacks: the
// six operations the application owes as a button listener, each doing nothing.
#pragma once

namespace TarvonTest
{

template <class Base>
class ButtonlessApp : public Base
{
public:
	void ButtonPress(int) override {}
	void ButtonDepress(int) override {}
	void ButtonDownTick(int) override {}
	void ButtonMouseEnter(int) override {}
	void ButtonMouseLeave(int) override {}
	void ButtonMouseMove(int, int, int) override {}
};

} // namespace TarvonTest
