// An integer ratio kept in lowest terms, as the application's aspect ratio (4:3) is held.
#pragma once

namespace Vorla
{

class Ratio
{
public:
	int mNumerator;
	int mDenominator;

	Ratio();
	Ratio(int theNumerator, int theDenominator);

	// Reduces by the divisor Euclid's algorithm finds; signs are not normalised (the divisor
	// takes the sign of the last remainder step). A denominator of 0 gives 1:0.
	void Set(int theNumerator, int theDenominator);
};

} // namespace Vorla
