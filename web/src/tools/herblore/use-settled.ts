import { useEffect, useState } from "react";
import type { PendingResult } from "./farm-ranking-cache";

/** The result as it stands, drawn again when a pending one settles. */
export function useSettled<T>(result: PendingResult<T>): PendingResult<T> {
  const [, setSettled] = useState(0);
  useEffect(() => {
    if (result.status !== "pending") return;
    let current = true;
    const redraw = () => {
      if (current) setSettled((count) => count + 1);
    };
    result.then(redraw, redraw);
    return () => {
      current = false;
    };
  }, [result]);
  return result;
}
