/**
 * Scores how well `query` matches `text` loosely: every letter of the query
 * must occur in the text in order, ignoring case. 0 means no match; higher is
 * better: letters that follow one another, a match at the start of the text
 * or of a word, and a shorter text all count.
 */
export function fuzzyScore(text: string, query: string): number {
  const haystack = text.toLowerCase();
  const needle = query.toLowerCase().replace(/\s+/g, "");
  if (!needle) return 1;
  let score = 0;
  let from = 0;
  let previous = -2;
  for (const letter of needle) {
    const at = haystack.indexOf(letter, from);
    if (at < 0) return 0;
    let points = 1;
    if (at === previous + 1) points += 2;
    if (at === 0) points += 3;
    else if (/[\s\-'/]/.test(haystack[at - 1])) points += 2;
    score += points;
    previous = at;
    from = at + 1;
  }
  const best = needle.length * 6;
  return (score / best) * (0.9 + 0.1 * (needle.length / haystack.length));
}
