import type { ReactNode } from "react";
import { engine } from "~/lib/engine";

export interface Question {
  question: string;
  answer: string;
}

/** The explanatory section that ends a tool page: about text, then the questions. */
export function AboutSection({
  heading,
  intro,
  children,
  questions,
}: {
  heading: string;
  intro: string;
  children: ReactNode;
  questions: readonly Question[];
}) {
  return (
    <section className="mt-10 space-y-4 text-sm leading-relaxed">
      <h2 className="text-lg font-semibold">{heading}</h2>
      <p>{intro}</p>
      {children}
      <h3 className="font-semibold">{engine.FAQ_HEADING}</h3>
      <dl className="space-y-3">
        {questions.map(({ question, answer }) => (
          <div key={question}>
            <dt className="font-semibold">{question}</dt>
            <dd className="text-muted-foreground">{answer}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

/** What was verified against the wiki, and when. */
export function DataSourceLine({ text }: { text: string }) {
  return <p className="mt-8 text-xs text-muted-foreground">{text}</p>;
}
