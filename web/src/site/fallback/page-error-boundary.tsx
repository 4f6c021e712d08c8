import { Component, type ErrorInfo, type ReactNode } from "react";
import { ErrorView } from "./error-view";

interface Props {
  /** A change of this key (the path) clears a shown error. */
  resetKey: string;
  children: ReactNode;
}

/** Shows the error view in place of a page that failed while rendering. */
export class PageErrorBoundary extends Component<Props, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: Error, info: ErrorInfo) {
    console.error(error, info.componentStack);
  }

  componentDidUpdate(previous: Props) {
    if (this.state.failed && previous.resetKey !== this.props.resetKey)
      this.setState({ failed: false });
  }

  render() {
    if (this.state.failed) return <ErrorView onRetry={() => this.setState({ failed: false })} />;
    return this.props.children;
  }
}
