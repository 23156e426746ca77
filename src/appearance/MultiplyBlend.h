#pragma once

#include <cstdint>

/// Turns a pixel meant to be multiplied onto what lies beneath (colour s, opacity a) into a
/// pixel for ordinary source-over blending that gives nearly the same result, so a scene graph
/// without blend modes can draw it. Multiplying gives c·(1 − a·(1 − s)) per channel; the
/// replacement uses the opacity a·(1 − min s) and per-channel colours chosen so that a white
/// page comes out exactly as multiplied; on darker pages the error grows to at most
/// a·(max s − min s) of full scale on black, tiny for the near-grey shadows this serves
/// (plain blending of a dark brown over a dark page would lighten it instead).
/// Channels are straight (not premultiplied) 8-bit values.
void multiplyAsSourceOver(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a);
