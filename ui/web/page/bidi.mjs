// Whether a text the user typed must be isolated from the sentence around it: only when it holds
// a right-to-left character or a directional control, which would otherwise reorder the French
// text that reads left to right around it. Any other text is shown exactly as typed.

// The blocks whose characters default to right-to-left (Hebrew through the Arabic extensions, the
// Hebrew and Arabic presentation forms, and the right-to-left ranges beyond the first plane), and
// the directional marks, embeddings, overrides and isolates.
const needingIsolation =
  /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFE\u{10800}-\u{10FFF}\u{1E800}-\u{1EFFF}]|\p{Bidi_Control}/u;

export function needsIsolation(text) {
  return needingIsolation.test(text);
}
