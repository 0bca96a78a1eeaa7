#pragma once
// Play-test views of the visitor figures, which share their template's name and so have
// no path of their own: "dump visitors" lists every figure under the visitor root, folder
// by folder in order, and the target "visitor N" is the middle of the Nth one's body.
void RegisterFigureHarness();
