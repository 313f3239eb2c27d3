#pragma once

// Hands the memory that the allocator holds free back to the system. A thread of its own (a scan
// run ahead) frees its working memory into a heap of that thread, which the window thread does
// not reuse, so it would otherwise stay with the process.
void GiveBackFreeMemory();
