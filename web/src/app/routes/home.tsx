import type { MetaFunction } from "react-router";
import { formatInteger, MAX_LEVEL, xpForLevel } from "~/lib/engine";

export const meta: MetaFunction = () => [
  { title: "Quillmere: Ironman Calculators & Tools for Old School RuneScape" },
];

export default function Home() {
  return (
    <main>
      <h1>Quillmere</h1>
      <p>A toolbox for Old School RuneScape ironman accounts.</p>
      <p>
        Level {MAX_LEVEL} takes {formatInteger(xpForLevel(MAX_LEVEL))} XP.
      </p>
    </main>
  );
}
