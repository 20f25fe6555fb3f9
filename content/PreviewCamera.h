#pragma once

namespace Idle::Content {

// The camera of the preview scenes: the interface over plain deep blue.
void CreatePreviewCamera();

} // namespace Idle::Content
