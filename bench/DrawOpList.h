// A destination that keeps the draws a screen makes instead of making them, and makes them again
// on a real canvas later: the baselines of the drawing benchmarks replay a frame's draws from such
// a list, so the screen's own work is what the ratio measures.
#pragma once
#include <vector>

#include "framework/Image.h"
#include "framework/TRect.h"
#include "framework/VorlaMatrix.h"

namespace TarvonBench
{

// One draw a screen asked its destination for, kept to be made again.
struct DrawOp
{
	enum Kind
	{
		BLT,
		BLTF,
		STRETCH,
		MATRIX,
		FILL,
	} kind;
	Vorla::Image* image;
	float x;
	float y;
	Vorla::TRect<int> dest;
	Vorla::TRect<int> src;
	Vorla::TRect<int> clip;
	Vorla::Color color;
	int drawMode;
	bool flag;
	Vorla::VorlaMatrix3 matrix;
};

// A destination that keeps the draws it receives instead of making them.
class DrawOpList : public Vorla::Image
{
public:
	std::vector<DrawOp> ops;

	DrawOpList()
	{
		mWidth = 800;
		mHeight = 600;
	}

	void Blt(Vorla::Image* theImage, int theX, int theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::Color& theColor, int theDrawMode, bool linearFilter) override
	{
		Add(DrawOp::BLT, theImage, float(theX), float(theY), theColor, theDrawMode).src = theSrcRect;
		ops.back().flag = linearFilter;
	}
	void BltF(Vorla::Image* theImage, float theX, float theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		DrawOp& anOp = Add(DrawOp::BLTF, theImage, theX, theY, theColor, theDrawMode);
		anOp.src = theSrcRect;
		anOp.clip = theClipRect;
	}
	void StretchBlt(Vorla::Image* theImage, const Vorla::TRect<int>& theDestRect, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode, bool fastStretch) override
	{
		DrawOp& anOp = Add(DrawOp::STRETCH, theImage, 0, 0, theColor, theDrawMode);
		anOp.dest = theDestRect;
		anOp.src = theSrcRect;
		anOp.clip = theClipRect;
		anOp.flag = fastStretch;
	}
	void BltMatrix(Vorla::Image* theImage, float x, float y, const Vorla::VorlaMatrix3& theMatrix,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode,
		const Vorla::TRect<int>& theSrcRect, bool blend) override
	{
		DrawOp& anOp = Add(DrawOp::MATRIX, theImage, x, y, theColor, theDrawMode);
		anOp.matrix = theMatrix;
		anOp.clip = theClipRect;
		anOp.src = theSrcRect;
		anOp.flag = blend;
	}
	void FillRect(const Vorla::TRect<int>& theRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		Add(DrawOp::FILL, nullptr, 0, 0, theColor, theDrawMode).dest = theRect;
	}

	// The kept draws made on theCanvas.
	void Replay(Vorla::Image& theCanvas) const
	{
		for (const DrawOp& anOp : ops)
			switch (anOp.kind)
			{
			case DrawOp::BLT:
				theCanvas.Blt(anOp.image, int(anOp.x), int(anOp.y), anOp.src, anOp.color, anOp.drawMode, anOp.flag);
				break;
			case DrawOp::BLTF:
				theCanvas.BltF(anOp.image, anOp.x, anOp.y, anOp.src, anOp.clip, anOp.color, anOp.drawMode);
				break;
			case DrawOp::STRETCH:
				theCanvas.StretchBlt(anOp.image, anOp.dest, anOp.src, anOp.clip, anOp.color, anOp.drawMode, anOp.flag);
				break;
			case DrawOp::MATRIX:
				theCanvas.BltMatrix(anOp.image, anOp.x, anOp.y, anOp.matrix, anOp.clip, anOp.color, anOp.drawMode,
					anOp.src, anOp.flag);
				break;
			case DrawOp::FILL:
				theCanvas.FillRect(anOp.dest, anOp.color, anOp.drawMode);
				break;
			}
	}

private:
	DrawOp& Add(DrawOp::Kind theKind, Vorla::Image* theImage, float x, float y, const Vorla::Color& theColor,
		int theDrawMode)
	{
		ops.push_back({ theKind, theImage, x, y, {}, {}, {}, theColor, theDrawMode, false, {} });
		return ops.back();
	}
};

} // namespace TarvonBench
