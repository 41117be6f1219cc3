#pragma once
// The project file: one analysis case as the user typed it, in the line format of .sva files.
