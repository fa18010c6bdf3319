// The name table of the software triangle family: one row per member, from which the member
// functions, their declarations and their registration into the framework's table are stamped
// out. Rows are in registration order; a member of gate None is an additive twin and is not
// registered.
#pragma once

// X(name, pixel format, TALPHA, MOD, GLOB, BLEND, gate)
// Gates, read on entry: Return (the additive flag set: draw nothing), Forward8888 (draw as the
// 8888 member of the same flags), ForwardAdditive (the flag set: draw through the _ADDITIVE
// twin), None (no test; the twins).
#define TARV_SWTRI_MEMBERS(X) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD0_GLOB0_BLEND0, 0x8888, 0, 0, 0, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD0_GLOB0_BLEND1, 0x8888, 0, 0, 0, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD0_GLOB1_BLEND0, 0x8888, 0, 0, 1, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD0_GLOB1_BLEND1, 0x8888, 0, 0, 1, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD1_GLOB0_BLEND0, 0x8888, 0, 1, 0, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD1_GLOB0_BLEND1, 0x8888, 0, 1, 0, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD1_GLOB1_BLEND0, 0x8888, 0, 1, 1, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA0_MOD1_GLOB1_BLEND1, 0x8888, 0, 1, 1, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD0_GLOB0_BLEND0, 0x8888, 1, 0, 0, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD0_GLOB0_BLEND1, 0x8888, 1, 0, 0, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD0_GLOB1_BLEND0, 0x8888, 1, 0, 1, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD0_GLOB1_BLEND1, 0x8888, 1, 0, 1, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD1_GLOB0_BLEND0, 0x8888, 1, 1, 0, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD1_GLOB0_BLEND1, 0x8888, 1, 1, 0, 1, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD1_GLOB1_BLEND0, 0x8888, 1, 1, 1, 0, Return) \
	X(TarvDrawTriangle_8888_TEX1_TALPHA1_MOD1_GLOB1_BLEND1, 0x8888, 1, 1, 1, 1, Return) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD0_GLOB0_BLEND0, 0x888, 0, 0, 0, 0, Forward8888) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD0_GLOB0_BLEND1, 0x888, 0, 0, 0, 1, Forward8888) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD0_GLOB1_BLEND0, 0x888, 0, 0, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD0_GLOB1_BLEND0_ADDITIVE, 0x888, 0, 0, 1, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD0_GLOB1_BLEND1, 0x888, 0, 0, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD0_GLOB1_BLEND1_ADDITIVE, 0x888, 0, 0, 1, 1, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB0_BLEND0, 0x888, 0, 1, 0, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB0_BLEND0_ADDITIVE, 0x888, 0, 1, 0, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB0_BLEND1, 0x888, 0, 1, 0, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB0_BLEND1_ADDITIVE, 0x888, 0, 1, 0, 1, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB1_BLEND0, 0x888, 0, 1, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB1_BLEND0_ADDITIVE, 0x888, 0, 1, 1, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB1_BLEND1, 0x888, 0, 1, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA0_MOD1_GLOB1_BLEND1_ADDITIVE, 0x888, 0, 1, 1, 1, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB0_BLEND0, 0x888, 1, 0, 0, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB0_BLEND0_ADDITIVE, 0x888, 1, 0, 0, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB0_BLEND1, 0x888, 1, 0, 0, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB0_BLEND1_ADDITIVE, 0x888, 1, 0, 0, 1, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB1_BLEND0, 0x888, 1, 0, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB1_BLEND0_ADDITIVE, 0x888, 1, 0, 1, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB1_BLEND1, 0x888, 1, 0, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD0_GLOB1_BLEND1_ADDITIVE, 0x888, 1, 0, 1, 1, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB0_BLEND0, 0x888, 1, 1, 0, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB0_BLEND0_ADDITIVE, 0x888, 1, 1, 0, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB0_BLEND1, 0x888, 1, 1, 0, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB0_BLEND1_ADDITIVE, 0x888, 1, 1, 0, 1, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB1_BLEND0, 0x888, 1, 1, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB1_BLEND0_ADDITIVE, 0x888, 1, 1, 1, 0, None) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB1_BLEND1, 0x888, 1, 1, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0888_TEX1_TALPHA1_MOD1_GLOB1_BLEND1_ADDITIVE, 0x888, 1, 1, 1, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD0_GLOB0_BLEND0, 0x565, 0, 0, 0, 0, Return) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD0_GLOB0_BLEND1, 0x565, 0, 0, 0, 1, Return) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD0_GLOB1_BLEND0, 0x565, 0, 0, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD0_GLOB1_BLEND1, 0x565, 0, 0, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB0_BLEND0, 0x565, 0, 1, 0, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB0_BLEND1, 0x565, 0, 1, 0, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB1_BLEND0, 0x565, 0, 1, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB1_BLEND1, 0x565, 0, 1, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB0_BLEND0, 0x565, 1, 0, 0, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB0_BLEND1, 0x565, 1, 0, 0, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB1_BLEND0, 0x565, 1, 0, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB1_BLEND1, 0x565, 1, 0, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB0_BLEND0, 0x565, 1, 1, 0, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB0_BLEND1, 0x565, 1, 1, 0, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB1_BLEND0, 0x565, 1, 1, 1, 0, ForwardAdditive) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB1_BLEND1, 0x565, 1, 1, 1, 1, ForwardAdditive) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD0_GLOB0_BLEND0, 0x555, 0, 0, 0, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD0_GLOB0_BLEND1, 0x555, 0, 0, 0, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD0_GLOB1_BLEND0, 0x555, 0, 0, 1, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD0_GLOB1_BLEND1, 0x555, 0, 0, 1, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD1_GLOB0_BLEND0, 0x555, 0, 1, 0, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD1_GLOB0_BLEND1, 0x555, 0, 1, 0, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD1_GLOB1_BLEND0, 0x555, 0, 1, 1, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA0_MOD1_GLOB1_BLEND1, 0x555, 0, 1, 1, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD0_GLOB0_BLEND0, 0x555, 1, 0, 0, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD0_GLOB0_BLEND1, 0x555, 1, 0, 0, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD0_GLOB1_BLEND0, 0x555, 1, 0, 1, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD0_GLOB1_BLEND1, 0x555, 1, 0, 1, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD1_GLOB0_BLEND0, 0x555, 1, 1, 0, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD1_GLOB0_BLEND1, 0x555, 1, 1, 0, 1, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD1_GLOB1_BLEND0, 0x555, 1, 1, 1, 0, Return) \
	X(TarvDrawTriangle_0555_TEX1_TALPHA1_MOD1_GLOB1_BLEND1, 0x555, 1, 1, 1, 1, Return) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD0_GLOB1_BLEND0_ADDITIVE, 0x565, 0, 0, 1, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD0_GLOB1_BLEND1_ADDITIVE, 0x565, 0, 0, 1, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB0_BLEND0_ADDITIVE, 0x565, 0, 1, 0, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB0_BLEND1_ADDITIVE, 0x565, 0, 1, 0, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB1_BLEND0_ADDITIVE, 0x565, 0, 1, 1, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA0_MOD1_GLOB1_BLEND1_ADDITIVE, 0x565, 0, 1, 1, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB0_BLEND0_ADDITIVE, 0x565, 1, 0, 0, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB0_BLEND1_ADDITIVE, 0x565, 1, 0, 0, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB1_BLEND0_ADDITIVE, 0x565, 1, 0, 1, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD0_GLOB1_BLEND1_ADDITIVE, 0x565, 1, 0, 1, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB0_BLEND0_ADDITIVE, 0x565, 1, 1, 0, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB0_BLEND1_ADDITIVE, 0x565, 1, 1, 0, 1, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB1_BLEND0_ADDITIVE, 0x565, 1, 1, 1, 0, None) \
	X(TarvDrawTriangle_0565_TEX1_TALPHA1_MOD1_GLOB1_BLEND1_ADDITIVE, 0x565, 1, 1, 1, 1, None)
