#pragma once

namespace content::fxdemo {

// "fx-demo": a short street with a few stand-in characters on which every effect, reaction
// and feedback sound plays in turn, round and round.
void RegisterFxDemoScene();

} // namespace content::fxdemo
