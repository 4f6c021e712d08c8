import type { ReactNode } from "react";

export interface Question {
  question: string;
  answer: string;
}

/** The explanatory section after a tool: heading, intro, the tool's own paragraphs, then its questions. */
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
      <h3 className="font-semibold">Frequently asked questions</h3>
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
